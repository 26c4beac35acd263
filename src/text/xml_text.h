#pragma once

#include <string>
#include <string_view>

namespace orvessa::text {

// The text as XML character data or an attribute value: the five characters XML reserves are
// written as entities, any other byte stays as it is (UTF-8 passes through).
std::string XmlEscaped(std::string_view text);

}  // namespace orvessa::text
