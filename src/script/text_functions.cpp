// The numbered text functions that only transform texts and numbers.
#include <algorithm>
#include <cstdint>

#include "script/copy_text.h"
#include "script/function_call.h"
#include "services/digests.h"
#include "text/ascii_case.h"
#include "text/fields.h"
#include "text/number_bases.h"

namespace orvessa::script {
namespace {

// Numbers reach 32-bit parameters by keeping their low 32 bits.
std::int32_t Low32(std::int64_t value) {
  // Example: 4294967297 (2^32 + 1) becomes 1, and 2147483648 becomes -2147483648.
  return static_cast<std::int32_t>(value);
}

long Clamped(std::int64_t value) {
  // Values beyond ±2^40 are pulled to the nearest bound before narrowing, so 2^50 becomes 2^40;
  // smaller values pass unchanged.
  return static_cast<long>(std::clamp<std::int64_t>(value, -(1L << 40), 1L << 40));
}

std::string SubText(const FunctionCall& call) {
  const std::string s = call.Text(1);
  // Parameter 2 goes into a local so that it is read before parameter 3; two arguments of one call
  // are evaluated in no fixed order.
  const std::int64_t from = call.Integer(2);
  return std::string(CopyText(s, Clamped(from), Clamped(call.Integer(3))));
}

// Occurrences do not overlap: the search goes on after each replaced one.
std::string ReplaceText(const FunctionCall& call) {
  const std::string s = call.Text(1);
  const std::string old_text = call.Text(2);
  const std::string new_text = call.Text(3);
  const bool all = call.Integer(4) > 0;
  const bool any_case = call.Integer(5) > 0;
  // An empty old text would match at every position without moving `from`, so the text comes back
  // unchanged instead.
  if (old_text.empty()) return s;
  // Positions found in the lowered copy are used to slice `s`, which relies on lowering keeping
  // every byte where it was.
  const std::string haystack = any_case ? text::AsciiLower(s) : s;
  const std::string needle = any_case ? text::AsciiLower(old_text) : old_text;
  std::string result;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = haystack.find(needle, from);
    if (at == std::string::npos) break;
    result.append(s, from, at - from).append(new_text);
    // Example: "aaa" with old "aa", new "b" and all set gives "ba", because the search resumes
    // after the replaced "aa".
    from = at + needle.size();
    // With parameter 4 at 0 or below, only the first occurrence is replaced.
    if (!all) break;
  }
  return result.append(s, from);
}

std::string CharFromCode(const FunctionCall& call) {
  // Only the low 8 bits survive: 321 gives 'A' (65), and -1 gives byte 255.
  return std::string(1, static_cast<char>(static_cast<unsigned char>(call.Integer(1))));
}

std::string LowerText(const FunctionCall& call) {
  return text::AsciiLower(call.Text(1));
}
std::string UpperText(const FunctionCall& call) {
  return text::AsciiUpper(call.Text(1));
}

std::string ListField(const FunctionCall& call) {
  const std::string list = call.Text(1);
  const std::string separator = call.Text(2);
  return text::GetField(list, separator, static_cast<int>(Clamped(call.Integer(3))));
}

std::string ReverseText(const FunctionCall& call) {
  std::string s = call.Text(1);
  // Bytes are reversed, not characters.
  std::reverse(s.begin(), s.end());
  return s;
}

std::string NumberToHex(const FunctionCall& call) {
  // The hexadecimal form gets the full 64-bit value; the binary and octal forms below get only its
  // low 32 bits.
  return text::IntToHexText(call.Integer(1));
}
std::string NumberToBin(const FunctionCall& call) {
  return text::IntToBin(Low32(call.Integer(1)));
}
std::string NumberToOct(const FunctionCall& call) {
  return text::IntToOct(Low32(call.Integer(1)));
}
std::string OctToBin(const FunctionCall& call) {
  return text::IntToBin(text::OctToInt(call.Text(1)));
}
std::string BinToOct(const FunctionCall& call) {
  return text::IntToOct(text::BinToInt(call.Text(1)));
}
std::string BinToHex(const FunctionCall& call) {
  return text::IntToHexText(text::BinToInt(call.Text(1)));
}
std::string OctToHex(const FunctionCall& call) {
  return text::IntToHexText(text::OctToInt(call.Text(1)));
}
std::string HexToBin(const FunctionCall& call) {
  return text::IntToBin(text::HexToInt(call.Text(1)));
}
std::string HexToOct(const FunctionCall& call) {
  return text::IntToOct(text::HexToInt(call.Text(1)));
}

std::string MD5OfText(const FunctionCall& call) {
  return services::MD5Hex(call.Text(1));
}

// Maps each script function number to its handler; the entries are not in numeric order, and each
// number appears once.
constexpr NumberedFunction kFunctions[] = {
    {0, SubText},    {1, ReplaceText},  {2, CharFromCode}, {3, LowerText},    {4, UpperText},
    {46, ListField}, {18, ReverseText}, {19, NumberToHex}, {20, NumberToBin}, {21, NumberToOct},
    {22, OctToBin},  {23, BinToOct},    {24, BinToHex},    {25, OctToHex},    {26, HexToBin},
    {27, HexToOct},  {35, MD5OfText},
};

}  // namespace

std::span<const NumberedFunction> TextFunctions() {
  // The span views the static table, so it stays valid for the whole run.
  return kFunctions;
}

}  // namespace orvessa::script
