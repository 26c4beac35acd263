#pragma once

#include <ostream>
#include <string>

namespace orvessa::app {

// The loader's warning for a presentation that cannot be loaded, with the error's detail.
std::string LoadFailureText(const std::string& detail);

// `orvessa --dump FILE`: the project as JSON on `out`; exit code 0, or 1 with the loader's
// warning on `err`.
int DumpCommand(const std::string& file, std::ostream& out, std::ostream& err);

// `orvessa --extract DIR FILE`: exit code 0, or 1 with the reason on `err`; a file left out or
// renamed is reported on `err` too.
int ExtractCommand(const std::string& file, const std::string& dir, std::ostream& err);

}  // namespace orvessa::app
