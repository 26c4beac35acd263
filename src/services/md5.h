#pragma once

#include <string>
#include <string_view>

namespace orvessa::services {

// MD5 of the bytes as 32 lower-case hex digits; empty when the digest cannot be computed.
std::string MD5Hex(std::string_view bytes);

}  // namespace orvessa::services
