/*
 * Turns object headers and property fields to and from their unscrambled text by dispatching on
 * the object kind to the layouts in object_layouts.h. Those layouts are run through the position
 * and property readers and writers. A header is decoded by trying every known kind code, and
 * property fields are then applied one at a time to the object the header produced. Unknown kinds
 * keep their raw header, which is written back unchanged, and take no properties.
 */
#include "container/object_records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "container/container_error.h"
#include "container/object_layouts.h"
#include "container/record_codecs.h"

namespace orvessa::container {
namespace {

constexpr std::size_t kCodeSize = 2;

// Measures a kind's switch bytes by writing its default object once and caches the length per
// kind. This relies on each switch taking the same number of bytes whatever its value.
template <class Kind>
std::size_t SwitchByteCount() {
  static const std::size_t count = [] {
    const Kind defaults{};
    // A default key is enough here because only the length of the output is used.
    PositionWriter writer(ScrambleKey{});
    ObjectLayout<Kind>::Switches(defaults, writer);
    return writer.text().size();
  }();
  return count;
}

// The name has no stored length: it is whatever lies between the two code bytes and the fixed run
// of switch bytes at the end. For example, a 14-byte header with 9 switch bytes has a 3-byte name
// at offsets 2 to 4, and an empty name is allowed.
template <class Kind>
Object DecodeKnownHeader(Kind kind, std::string_view text, ScrambleKey key) {
  const std::size_t switches = SwitchByteCount<Kind>();
  if (text.size() < kCodeSize + switches) {
    throw ContainerError("The " + std::string(ObjectLayout<Kind>::kName) + " object header has " +
                         std::to_string(text.size()) + " bytes, fewer than its " +
                         std::to_string(kCodeSize + switches) + ".");
  }
  const std::size_t name_size = text.size() - kCodeSize - switches;
  PositionReader reader(text.substr(kCodeSize + name_size), key);
  ObjectLayout<Kind>::Switches(kind, reader);
  // The properties start empty and are filled later by DecodeObjectProperty.
  return Object{std::string(text.substr(kCodeSize, name_size)), kind, {}};
}

}  // namespace

bool HasKnownKindCode(std::string_view header) {
  bool known = false;
  // A header is known if any of the kinds' code checks matches it.
  ForEachKnownKind([&](auto kind) { known = known || HasKindCodeOf<decltype(kind)>(header); });
  return known;
}

Object DecodeObjectHeader(std::string_view text, ScrambleKey key) {
  std::optional<Object> object;
  // The kind codes are distinct, so at most one kind matches. A header that matches none becomes
  // an UnknownObject with an empty name that holds the whole header.
  ForEachKnownKind([&](auto kind) {
    if (HasKindCodeOf<decltype(kind)>(text)) object = DecodeKnownHeader(kind, text, key);
  });
  if (!object) return Object{"", UnknownObject{std::string(text)}, {}};
  return *object;
}

std::string EncodeObjectHeader(const Object& object, ScrambleKey key) {
  return std::visit(
      [&](const auto& data) {
        using Kind = std::remove_cvref_t<decltype(data)>;
        if constexpr (std::is_same_v<Kind, UnknownObject>) {
          return data.header;
        } else {
          constexpr KindCode code = ObjectLayout<Kind>::kCode;
          PositionWriter writer(key);
          ObjectLayout<Kind>::Switches(data, writer);
          // The layout is code, then name, then switches, which is the split DecodeKnownHeader
          // expects on reading.
          std::string header{static_cast<char>(code.first), static_cast<char>(code.second)};
          return header + object.name + writer.text();
        }
      },
      object.data);
}

bool DecodeObjectProperty(Object& object, int number, std::string_view text, ScrambleKey key,
                          int& picture_count) {
  return std::visit(
      [&](auto& data) {
        using Kind = std::remove_cvref_t<decltype(data)>;
        if constexpr (std::is_same_v<Kind, UnknownObject>) {
          return false;
        } else {
          // The reader is given the zero-based property position and the shared picture counter.
          // It reports through claimed() whether any call in the layout took this field.
          PropertyReader reader(number - kFirstPropertyField, text, key, picture_count);
          ObjectLayout<Kind>::Properties(data, reader);
          return reader.claimed();
        }
      },
      object.data);
}

std::vector<std::string> EncodeObjectProperties(const Object& object, ScrambleKey key) {
  return std::visit(
      [&](const auto& data) {
        using Kind = std::remove_cvref_t<decltype(data)>;
        PropertyWriter writer(key);
        // An unknown object gets an empty list of property fields.
        if constexpr (!std::is_same_v<Kind, UnknownObject>) {
          ObjectLayout<Kind>::Properties(data, writer);
        }
        return std::move(writer.fields());
      },
      object.data);
}

}  // namespace orvessa::container
