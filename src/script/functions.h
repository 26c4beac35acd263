#pragma once

#include <string>
#include <string_view>

namespace orvessa::script {

struct Runtime;

// Text expressions: literals, variable references, numbered text functions and "+".
std::string CallBuiltinFunction(Runtime& runtime, std::string_view text);

}  // namespace orvessa::script
