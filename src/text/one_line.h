#pragma once

#include <string>
#include <string_view>

namespace orvessa::text {

// The text on one line, for output that a reader splits into lines: each line break (CR LF, CR
// or LF) becomes the two characters "\n" and every other control byte (below 0x20, and 0x7F)
// "\x" and two upper-case hex digits, so that no escape sequence reaches a terminal. Every
// other byte, the backslash included, stays as it is: doubling backslashes would change
// ordinary texts such as Windows paths.
std::string OneLineText(std::string_view text);

// "\x" and the byte's two upper-case hex digits.
std::string ByteEscape(unsigned char byte);

}  // namespace orvessa::text
