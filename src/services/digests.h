#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace orvessa::services {

// Digests as lower-case hex digits; empty when the digest cannot be computed (no libcrypto).
std::string MD5Hex(std::string_view bytes);
// Of everything `in` still holds, read in large blocks.
std::string Sha256Hex(std::istream& in);

}  // namespace orvessa::services
