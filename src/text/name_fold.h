#pragma once

#include <string>
#include <string_view>

namespace orvessa::text {

// The form in which registry and settings-file names are compared: Windows matches them without
// regard to letter case. Windows-1256 has both cases of the ASCII letters and of oe only; its
// other Latin letters exist in lower case alone.
std::string FoldNameCase(std::string_view name);

}  // namespace orvessa::text
