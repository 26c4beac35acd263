#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "objects/page_object.h"

class QObject;

namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {

struct ObjectOperationContext;

// The objects a row takes: every object, or those of the kinds it lists.
class ObjectKinds {
 public:
  static constexpr ObjectKinds Any() {
    ObjectKinds all{};
    all.any_ = true;
    return all;
  }
  constexpr ObjectKinds(std::initializer_list<objects::ObjectKind> kinds) {
    for (objects::ObjectKind kind : kinds) mask_ |= Bit(kind);
  }

  bool IsAny() const { return any_; }
  bool Lists(objects::ObjectKind kind) const { return (mask_ & Bit(kind)) != 0; }
  bool Takes(const QObject& object) const;
  // "any", or the kinds' names in the order of ObjectKind.
  std::string Describe() const;

 private:
  constexpr ObjectKinds() = default;
  static constexpr std::uint32_t Bit(objects::ObjectKind kind) {
    return std::uint32_t{1} << static_cast<int>(kind);
  }

  bool any_ = false;
  std::uint32_t mask_ = 0;
};

enum class OperationStatus { kBuilt, kNotBuilt };

using ApplyOperation = void (*)(QObject& object, const script::ObjectOperation& operation,
                                const ObjectOperationContext& context);

struct ObjectOperationRow {
  int code;
  std::string_view name;
  ObjectKinds kinds;
  OperationStatus status;
  ApplyOperation apply;  // nullptr when not built
};

// In code order; a code's rows for listed kinds come before its row for any object.
std::span<const ObjectOperationRow> ObjectOperationRows();

// The row of `code` that takes the object; nullptr when none does.
const ObjectOperationRow* FindObjectOperation(int code, const QObject& object);

// A row as the script reference shows it.
struct ObjectOperationInfo {
  int code;
  std::string_view name;
  std::string kinds;        // "any", or names such as "text, edit, button"
  std::string_view status;  // "built" or "not built"
};

std::vector<ObjectOperationInfo> ObjectOperationReference();

}  // namespace orvessa::app
