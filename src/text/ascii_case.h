#pragma once

#include <string>
#include <string_view>

// Letter case of the script texts: only A-Z and a-z change; Persian letters and every byte
// from 0x80 up stay as they are, whatever the process locale says.
namespace orvessa::text {

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);
bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace orvessa::text
