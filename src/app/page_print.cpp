/*
 * Prints a page image through the printing module. A missing module, or a non-empty error text
 * from PrintImage, becomes a ScriptError, and an empty text means success.
 */
#include "app/page_print.h"

#include "objects/print_module.h"
#include "objects/printing.h"
#include "script/script_error.h"

namespace orvessa::app {

void PrintPageImage(const QImage& image) {
  objects::Printing* printing = objects::PrintingModule();
  if (printing == nullptr) throw script::ScriptError("Printing failed");
  if (const std::string error = printing->PrintImage(image); !error.empty()) {
    throw script::ScriptError(error);
  }
}

}  // namespace orvessa::app
