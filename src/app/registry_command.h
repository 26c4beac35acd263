#pragma once

#include <ostream>
#include <string>

namespace orvessa::app {

// `orvessa --registry-export FILE.reg`: the user's whole registry as a .reg file; exit code 0,
// or 1 with the reason on `err`.
int RegistryExportCommand(const std::string& file, std::ostream& err);

// `orvessa --registry-import FILE.reg`: every change of the file, all or none; exit code 0, or 1
// with the reason on `err`.
int RegistryImportCommand(const std::string& file, std::ostream& err);

}  // namespace orvessa::app
