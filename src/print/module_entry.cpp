#include "print/qt_printing.h"

// The module's one entry, found by name by the player. The printing lives as long as the
// process: the printer of the documents keeps its choices from one print to the next.
extern "C" __attribute__((visibility("default"))) orvessa::objects::Printing* orvessa_printing() {
  static orvessa::print::QtPrinting printing;
  return &printing;
}
