#include "script/values.h"

#include <algorithm>

#include "script/number_text.h"
#include "text/ascii_case.h"
#include "text/strip.h"

namespace orvessa::script {
namespace {

// Most names reach the store already normal; they are looked up without a copy.
bool IsNormal(std::string_view name) {
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == ' ' || c == '[' || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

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
  const double index = index_evaluator_(std::string_view(normal).substr(open + 1, index_size));
  return normal.substr(0, open + 1) + std::to_string(RoundToInteger(index)) + "]";
}

template <class T>
T Variables::Get(Slots<T>& slots, std::string_view name) {
  std::string normalized;
  if (!IsNormal(name)) {
    normalized = NormalizeVarName(name);
    name = normalized;
  }
  std::lock_guard lock(mutex_);
  auto found = slots.find(name);
  if (found == slots.end()) found = slots.emplace(std::string(name), T()).first;
  return found->second;
}

template <class T, class Value>
void Variables::Set(Slots<T>& slots, std::string_view name, Value value) {
  std::string normalized;
  if (!IsNormal(name)) {
    normalized = NormalizeVarName(name);
    name = normalized;
  }
  std::lock_guard lock(mutex_);
  auto found = slots.find(name);
  if (found == slots.end()) {
    slots.emplace(std::string(name), T(value));
  } else {
    found->second = T(value);
  }
}

template <class T>
std::map<std::string, T> Variables::SortedCopy(const Slots<T>& slots) const {
  std::lock_guard lock(mutex_);
  return std::map<std::string, T>(slots.begin(), slots.end());
}

double Variables::GetNumberVar(std::string_view name) {
  return Get(numbers_, name);
}
void Variables::SetNumberVar(std::string_view name, double value) {
  Set(numbers_, name, value);
}

std::string Variables::GetStringVar(std::string_view name) {
  return Get(strings_, name);
}
void Variables::SetStringVar(std::string_view name, std::string_view value) {
  Set(strings_, name, value);
}

bool Variables::GetBoolVar(std::string_view name) {
  return Get(bools_, name);
}
void Variables::SetBoolVar(std::string_view name, bool value) {
  Set(bools_, name, value);
}

std::map<std::string, double> Variables::Numbers() const {
  return SortedCopy(numbers_);
}
std::map<std::string, std::string> Variables::Strings() const {
  return SortedCopy(strings_);
}
std::map<std::string, bool> Variables::Bools() const {
  return SortedCopy(bools_);
}

}  // namespace orvessa::script
