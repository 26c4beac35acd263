#include "app/page_print.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>
#include <memory>

#include "script/script_error.h"

namespace orvessa::app {
namespace {

std::unique_ptr<QPrinter> PrinterForPage() {
  if (const char* file = std::getenv("ORVESSA_PRINT_TO"); file && *file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromLocal8Bit(file));
    return printer;
  }
  const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
  if (default_printer.isNull()) {
    throw script::ScriptError("There is no default printer currently selected");
  }
  return std::make_unique<QPrinter>(default_printer, QPrinter::HighResolution);
}

}  // namespace

void PrintPageImage(const QImage& image) {
  const std::unique_ptr<QPrinter> printer = PrinterForPage();
  QPainter painter;
  if (!painter.begin(printer.get())) throw script::ScriptError("Printing failed");
  const QRect sheet = painter.viewport();
  QRect place(sheet.topLeft(), image.size().scaled(sheet.size(), Qt::KeepAspectRatio));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(place, image);
  if (!painter.end()) throw script::ScriptError("Printing failed");
}

}  // namespace orvessa::app
