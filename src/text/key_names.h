#pragma once

#include <string_view>

namespace orvessa::text {

// Key code of a key name in keyboard scripts: the names of the key table in upper case
// ("ENTER", "PGUP", ...), "ASCII" followed by a decimal code, "F1" to "F24", or a single
// character, which stands for its own byte value. 0 for anything else. A non-number after
// "ASCII" throws the conversion error.
int KeyCodeFromName(std::string_view name);

}  // namespace orvessa::text
