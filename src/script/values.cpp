/*
 * Keeps script variables in three maps, one per type. A name is made normal unless it already is,
 * and only then is the map lock taken to find or create its slot. The returned slot is used
 * without that lock, since its value has its own guard. Each store draws its serial from a
 * process-wide counter.
 */
#include "script/values.h"

#include <algorithm>
#include <atomic>

#include "script/number_text.h"
#include "text/ascii_case.h"
#include "text/strip.h"

namespace orvessa::script {
namespace {

// Most names reach the store already normal; they are looked up without a copy.
bool IsNormal(std::string_view name) {
  // "score" is used as it is, while "Score" or "a[#i]" goes through NormalizeVarName.
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == ' ' || c == '[' || (c >= 'A' && c <= 'Z'); });
}

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last{0};
  // Relaxed ordering suffices because only distinct values matter; the first store gets 1.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

Variables::Variables() : serial_(NextSerial()) {}

void Variables::SetIndexEvaluator(IndexEvaluator evaluator) {
  index_evaluator_ = std::move(evaluator);
}

std::string Variables::NormalizeVarName(std::string_view name) const {
  std::string normal = text::AsciiLower(text::StripSpaces(name, false));
  const auto open = normal.find('[');
  if (open == std::string::npos) return normal;
  // The index is everything after the first "[" less the name's last character, which is
  // taken to be the "]" whatever it is.
  const std::size_t index_size = normal.size() >= open + 2 ? normal.size() - open - 2 : 0;
  // The evaluator must be set before any name holding "[" reaches here; an empty std::function
  // throws std::bad_function_call.
  const double index = index_evaluator_(std::string_view(normal).substr(open + 1, index_size));
  return normal.substr(0, open + 1) + std::to_string(RoundToInteger(index)) + "]";
}

template <class Slot>
Slot& Variables::SlotOf(Slots<Slot>& slots, std::string_view name) {
  std::string normalized;
  if (!IsNormal(name)) {
    normalized = NormalizeVarName(name);
    name = normalized;
  }
  std::lock_guard lock(mutex_);
  auto found = slots.find(name);
  // try_emplace creates the slot with its default value, so a first read yields 0, an empty text
  // or false.
  if (found == slots.end()) found = slots.try_emplace(std::string(name)).first;
  return found->second;
}

NumberSlot& Variables::NumberSlotOf(std::string_view name) {
  return SlotOf(numbers_, name);
}
TextSlot& Variables::TextSlotOf(std::string_view name) {
  return SlotOf(strings_, name);
}
BoolSlot& Variables::BoolSlotOf(std::string_view name) {
  return SlotOf(bools_, name);
}

template <class T, class Slot>
std::map<std::string, T> Variables::SortedCopy(const Slots<Slot>& slots) const {
  std::lock_guard lock(mutex_);
  std::map<std::string, T> copy;
  // Each value is read through its slot while the list lock is held, so the list lock is always
  // taken before a text slot's own lock.
  for (const auto& [name, slot] : slots) copy.emplace(name, slot.Get());
  return copy;
}

std::map<std::string, double> Variables::Numbers() const {
  return SortedCopy<double>(numbers_);
}
std::map<std::string, std::string> Variables::Strings() const {
  return SortedCopy<std::string>(strings_);
}
std::map<std::string, bool> Variables::Bools() const {
  return SortedCopy<bool>(bools_);
}

}  // namespace orvessa::script
