#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "script/variable_slots.h"

namespace orvessa::script {

// The one variable store of the process: numbers, texts and booleans in three unrelated
// lists, every name in normal form. Reading a missing variable creates it with its default
// value. Safe for concurrent callers. (Formerly TValues.)
class Variables {
 public:
  Variables();
  Variables(const Variables&) = delete;
  Variables& operator=(const Variables&) = delete;

  // Evaluates the index expression of an array-style name such as "a[#i+1]".
  using IndexEvaluator = std::function<double(std::string_view)>;
  void SetIndexEvaluator(IndexEvaluator evaluator);

  double GetNumberVar(std::string_view name) { return NumberSlotOf(name).Get(); }
  void SetNumberVar(std::string_view name, double value) { NumberSlotOf(name).Set(value); }
  std::string GetStringVar(std::string_view name) { return TextSlotOf(name).Get(); }
  void SetStringVar(std::string_view name, std::string_view value) { TextSlotOf(name).Set(value); }
  bool GetBoolVar(std::string_view name) { return BoolSlotOf(name).Get(); }
  void SetBoolVar(std::string_view name, bool value) { BoolSlotOf(name).Set(value); }

  // Where a variable lives, created with its default value when missing; the name is made
  // normal first, its index evaluated.
  NumberSlot& NumberSlotOf(std::string_view name);
  TextSlot& TextSlotOf(std::string_view name);
  BoolSlot& BoolSlotOf(std::string_view name);

  // Tells this store from every other one the process has had, so that a slot found in one
  // is never taken for a slot of another.
  std::uint64_t Serial() const { return serial_; }

  // Without blanks, in lower case, and an index in square brackets evaluated, rounded (ties
  // to even) and written as a plain integer: "Score [ #i + 1 ]" with i = 2 is "score[3]".
  std::string NormalizeVarName(std::string_view name) const;

  // Sorted copies, for printing the variables at exit.
  std::map<std::string, double> Numbers() const;
  std::map<std::string, std::string> Strings() const;
  std::map<std::string, bool> Bools() const;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  // Nodes never move, and no variable is ever removed: slots stay where they are.
  template <class Slot>
  using Slots = std::unordered_map<std::string, Slot, NameHash, std::equal_to<>>;

  template <class Slot>
  Slot& SlotOf(Slots<Slot>& slots, std::string_view name);
  template <class T, class Slot>
  std::map<std::string, T> SortedCopy(const Slots<Slot>& slots) const;

  const std::uint64_t serial_;
  IndexEvaluator index_evaluator_;
  // Guards the lists, not the values, which their slots guard. Taken only after a name is
  // normalised, because an index reads other variables.
  mutable std::mutex mutex_;
  Slots<NumberSlot> numbers_;
  Slots<TextSlot> strings_;
  Slots<BoolSlot> bools_;
};

}  // namespace orvessa::script
