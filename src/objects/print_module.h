#pragma once

#include <string>

namespace orvessa::objects {

class Printing;

// The printing, loaded on its first use. Null, after a line on the loader channel, when the
// module cannot be loaded.
Printing* PrintingModule();

// Where the module is looked for (see services/module_location.h).
std::string PrintModulePath();

}  // namespace orvessa::objects
