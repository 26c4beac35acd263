#include "objects/print_module.h"

#include "objects/printing.h"
#include "services/module_location.h"

namespace orvessa::objects {

std::string PrintModulePath() {
  return services::ModuleLocation("orvessa_print.so", "src/print");
}

Printing* PrintingModule() {
  using Entry = Printing* (*)();
  // Loaded once; a module that failed to load is not tried again.
  static Printing* const printing = [] {
    const auto entry = reinterpret_cast<Entry>(
        services::ModuleEntry(PrintModulePath(), "orvessa_printing", "print"));
    return entry == nullptr ? nullptr : entry();
  }();
  return printing;
}

}  // namespace orvessa::objects
