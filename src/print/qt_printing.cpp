/*
 * Prints through Qt. An image goes straight to the default printer, or to a PDF file when
 * ORVESSA_PRINT_TO names one. A web view's document goes through Qt's print, preview and
 * page-setup dialogs, which all use one member printer, so the choices made in one carry into the
 * next. The view prints asynchronously, so PrintAndWait runs a local event loop until its callback
 * fires.
 */
#include "print/qt_printing.h"

#include <QEventLoop>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <cstdlib>
#include <memory>

#include "objects/web_view.h"

namespace orvessa::print {
namespace {

// Null when there is no default printer.
std::unique_ptr<QPrinter> PrinterForImage() {
  // A set but empty ORVESSA_PRINT_TO is ignored, and the default printer is used.
  if (const char* file = std::getenv("ORVESSA_PRINT_TO"); file && *file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromLocal8Bit(file));
    return printer;
  }
  const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
  if (default_printer.isNull()) return nullptr;
  return std::make_unique<QPrinter>(default_printer, QPrinter::HighResolution);
}

// The view prints in the background; the dialogs expect the pages when the call returns.
void PrintAndWait(objects::WebView& view, QPrinter& printer) {
  QEventLoop loop;
  view.Print(printer, [&loop](bool) { loop.quit(); });
  loop.exec();
}

}  // namespace

std::string QtPrinting::PrintImage(const QImage& image) {
  const std::unique_ptr<QPrinter> printer = PrinterForImage();
  if (!printer) return "There is no default printer currently selected";
  QPainter painter;
  if (!painter.begin(printer.get())) return "Printing failed";
  const QRect sheet = painter.viewport();
  // The image is scaled to fit the sheet, keeping its aspect ratio, and anchored at the top left.
  // For example, 400×200 on a 1000×1400 viewport becomes 1000×500.
  QRect place(sheet.topLeft(), image.size().scaled(sheet.size(), Qt::KeepAspectRatio));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(place, image);
  if (!painter.end()) return "Printing failed";
  return {};
}

void QtPrinting::PrintDocument(objects::WebView& view, QWidget& parent) {
  QPrintDialog dialog(&document_printer_, &parent);
  if (dialog.exec() == QDialog::Accepted) PrintAndWait(view, document_printer_);
}

void QtPrinting::PreviewDocument(objects::WebView& view, QWidget& parent) {
  QPrintPreviewDialog preview(&document_printer_, &parent);
  // Each time the preview asks for pages, the view prints into the printer the preview supplies,
  // and the call waits until it is done.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&view](QPrinter* printer) { PrintAndWait(view, *printer); });
  preview.exec();
}

void QtPrinting::SetUpPage(QWidget& parent) {
  QPageSetupDialog dialog(&document_printer_, &parent);
  dialog.exec();
}

}  // namespace orvessa::print
