#pragma once

#include <string>
#include <string_view>

// Fields of a separated list such as "a;b;c". The separator is appended when the text does not
// end with it, so "a;b" and "a;b;" both have two fields and an empty text has one. Separators
// longer than one character keep the legacy arithmetic: a field then loses its last
// (separator length - 1) characters. An empty separator leaves the whole text as one field.
namespace orvessa::text {

// Field n (from 1); empty when n is out of range.
std::string GetField(std::string_view text, std::string_view separator, int n);
int FieldCount(std::string_view text, std::string_view separator);
// Index (from 1) of the first field equal to value; 0 when none.
int FieldIndex(std::string_view text, std::string_view separator, std::string_view value);

}  // namespace orvessa::text
