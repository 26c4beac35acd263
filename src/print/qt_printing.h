/*
 * Qt-backed printing that keeps one high-resolution printer for documents, so that print, preview
 * and page setup share their settings across calls.
 */
#pragma once

#include <QPrinter>

#include "objects/printing.h"

namespace orvessa::print {

class QtPrinting final : public objects::Printing {
 public:
  std::string PrintImage(const QImage& image) override;
  void PrintDocument(objects::WebView& view, QWidget& parent) override;
  void PreviewDocument(objects::WebView& view, QWidget& parent) override;
  void SetUpPage(QWidget& parent) override;

 private:
  QPrinter document_printer_{QPrinter::HighResolution};
};

}  // namespace orvessa::print
