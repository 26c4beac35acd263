/*
 * Resolves a key name in a fixed order, case-sensitively: first the key table, then an "ASCII"
 * prefix whose number replaces any table result, then F1 to F24, then a lone character's byte
 * value.
 */
#include "text/key_names.h"

#include <array>
#include <string>
#include <utility>

#include "text/number_bases.h"

namespace orvessa::text {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 19> kKeys{{
    {"NUM LOCK", 144}, {"SCROLL LOCK", 145}, {"CAPS", 20},  {"PRINTSCRN", 44}, {"PAUSE", 19},
    {"ESC", 27},       {"TAB", 9},           {"SPACE", 32}, {"INSERT", 45},    {"ENTER", 13},
    {"HOME", 36},      {"PGUP", 33},         {"PGDN", 34},  {"DELETE", 46},    {"END", 35},
    {"UP", 38},        {"DOWN", 40},         {"LEFT", 37},  {"RIGHT", 39},
}};

constexpr int kFirstFunctionKey = 112;
constexpr int kFunctionKeys = 24;

int TableCode(std::string_view name) {
  for (const auto& [key, code] : kKeys) {
    if (name == key) return code;
  }
  return 0;
}

int FunctionKeyCode(std::string_view name) {
  for (int n = 1; n <= kFunctionKeys; ++n) {
    // F1 gives 112 and F24 gives 135; "F25" matches nothing here.
    if (name == "F" + std::to_string(n)) return kFirstFunctionKey + n - 1;
  }
  return 0;
}

}  // namespace

int KeyCodeFromName(std::string_view name) {
  int code = TableCode(name);
  // "ASCII" with nothing after it throws, because the conversion rejects empty text.
  if (name.starts_with("ASCII")) code = StrToIntStrict(name.substr(5));
  if (code == 0) code = FunctionKeyCode(name);
  if (code == 0 && name.size() == 1) code = static_cast<unsigned char>(name[0]);
  return code;
}

}  // namespace orvessa::text
