#pragma once

#include <string>

class QImage;
class QWidget;

namespace orvessa::objects {

class WebView;

// What the player prints with. Qt's print support lives in a module of its own
// (objects/print_module.h): linked into the player it would load with every start.
class Printing {
 public:
  virtual ~Printing() = default;

  // The image on one sheet, as large as it fits, on the default printer; with ORVESSA_PRINT_TO
  // set, into that PDF file instead. Returns the error for the script, empty once printed.
  virtual std::string PrintImage(const QImage& image) = 0;

  // The print dialogs for a view's document, above `parent`. The choices made in them hold for
  // the later prints of every view.
  virtual void PrintDocument(WebView& view, QWidget& parent) = 0;
  virtual void PreviewDocument(WebView& view, QWidget& parent) = 0;
  virtual void SetUpPage(QWidget& parent) = 0;
};

}  // namespace orvessa::objects
