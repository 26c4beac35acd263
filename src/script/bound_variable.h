#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "script/values.h"
#include "text/ascii_case.h"
#include "text/strip.h"

namespace orvessa::script {

// A variable named in a parsed line. A name without an index is looked up in the store once
// and its slot kept, so that a line run again reaches its variable without hashing its name;
// an index depends on other variables and is evaluated at every use. Parsed lines are kept per
// thread, so the kept slot is never shared between threads; it is looked up again when the
// line runs with another store.
template <class Slot>
class BoundVariable {
 public:
  BoundVariable() = default;
  explicit BoundVariable(std::string_view name)
      : indexed_(name.find('[') != std::string_view::npos),
        name_(indexed_ ? std::string(name) : text::AsciiLower(text::StripSpaces(name, false))) {}

  Slot& In(Variables& store) const {
    if (indexed_) return Find(store);
    if (serial_ != store.Serial()) {
      slot_ = &Find(store);
      serial_ = store.Serial();
    }
    return *slot_;
  }

  // Normal when there is no index, else as written.
  const std::string& name() const { return name_; }
  bool indexed() const { return indexed_; }

 private:
  Slot& Find(Variables& store) const {
    if constexpr (std::is_same_v<Slot, NumberSlot>) return store.NumberSlotOf(name_);
    if constexpr (std::is_same_v<Slot, TextSlot>) return store.TextSlotOf(name_);
    if constexpr (std::is_same_v<Slot, BoolSlot>) return store.BoolSlotOf(name_);
  }

  bool indexed_ = false;
  std::string name_;
  mutable std::uint64_t serial_ = 0;  // serials start at 1
  mutable Slot* slot_ = nullptr;
};

using BoundNumber = BoundVariable<NumberSlot>;
using BoundText = BoundVariable<TextSlot>;
using BoundBool = BoundVariable<BoolSlot>;

}  // namespace orvessa::script
