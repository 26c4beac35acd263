#pragma once

#include <string_view>

namespace orvessa::services {

// The name of a trailer-tag genre number; numbers past the table give "Other".
std::string_view Mp3GenreName(unsigned char genre);

}  // namespace orvessa::services
