#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvessa::script {

// Lines separated by CR, LF or CR LF; a trailing line break adds no empty line.
std::vector<std::string> SplitScriptLines(std::string_view text);

// The line without a trailing byte D8, which the authoring tool leaves behind.
std::string_view WithoutTrailingD8(std::string_view line);

}  // namespace orvessa::script
