/*
 * Splits separator-ended lists into fields numbered from 1, using NthPos and CountOf; the code
 * treats positions as counted from 1, with 0 meaning not found.
 */
#include "text/fields.h"

#include "text/search.h"

namespace orvessa::text {
namespace {

std::string Terminated(std::string_view text, std::string_view separator) {
  std::string out(text);
  if (!out.ends_with(separator)) out.append(separator);
  return out;
}

}  // namespace

std::string GetField(std::string_view text, std::string_view separator, int n) {
  if (separator.empty()) return n == 1 ? std::string(text) : std::string();
  const std::string list = Terminated(text, separator);
  const int length = static_cast<int>(separator.size());
  const int end = NthPos(separator, list, n, false);
  if (end == 0) return {};
  // For "a;b" the list becomes "a;b;"; for n 2, end is 4, start is 2 + 1 = 3 and last is 3, so
  // substr(2, 1) gives "b".
  const int start = n == 1 ? 1 : NthPos(separator, list, n - 1, false) + length;
  const int last = end - length;
  // This happens for an empty field such as the second of "a;;b": start 3 exceeds last 2.
  if (last < start) return {};
  return list.substr(start - 1, last - start + 1);
}

int FieldCount(std::string_view text, std::string_view separator) {
  if (separator.empty()) return 1;
  return CountOf(separator, Terminated(text, separator));
}

int FieldIndex(std::string_view text, std::string_view separator, std::string_view value) {
  if (separator.empty()) return text == value ? 1 : 0;
  const std::string list = Terminated(text, separator);
  std::string_view rest = list;
  int index = 0;
  for (auto cut = rest.find(separator); cut != std::string_view::npos; cut = rest.find(separator)) {
    ++index;
    if (rest.substr(0, cut) == value) return index;
    // The rest resumes one character after the separator's start, also for longer ones.
    rest.remove_prefix(cut + 1);
  }
  return 0;
}

}  // namespace orvessa::text
