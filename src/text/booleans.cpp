/*
 * Reads and writes script booleans and turns numbers into flags.
 */
#include "text/booleans.h"

namespace orvessa::text {

std::string BoolToText(bool flag) {
  return flag ? "True" : "False";
}

bool TextToBool(std::string_view text) {
  return text == "true" || text == "1" || text == "\xC8\xE1\xE5";
}

bool IsPositive(std::int64_t value) {
  return value > 0;
}

bool IsEven(std::int64_t value) {
  // Negative values work too: -4 % 2 is 0, -3 % 2 is -1.
  return value % 2 == 0;
}

}  // namespace orvessa::text
