#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "container/project.h"
#include "container/record_layouts.h"
#include "container/scramble.h"

// The visitors that walk the layouts over the stored form of the fields. Every field is handled
// unscrambled; byte ranges stored raw or double are shifted by the key here.
namespace orvessa::container {

// Reads the byte positions of one unscrambled field from the start. A position past the end of
// the field throws ContainerError.
class PositionReader {
 public:
  PositionReader(std::string_view text, ScrambleKey key) : text_(text), key_(key) {}

  void Flag(std::string_view, bool& out, ByteEncoding encoding = ByteEncoding::kScrambled) {
    out = Next(encoding) != 0;
  }
  void Digit(std::string_view, int& out);
  void Byte(std::string_view, std::uint8_t& out) { out = Next(ByteEncoding::kScrambled); }
  void UnusedByte(std::string_view, std::uint8_t& out, ByteEncoding encoding) {
    out = Next(encoding);
  }
  void Char(std::string_view, std::uint8_t& out, ByteEncoding encoding) { out = Next(encoding); }
  void Color(std::string_view, text::Color& out, ByteEncoding encoding = ByteEncoding::kScrambled);
  void FourDigits(std::string_view, int& out);
  void RestNumber(std::string_view, int& out);
  void TransitionDuration(std::string_view, int& out, std::uint8_t transition);
  void UnusedRest(std::string_view, std::string& out);

 private:
  std::string_view Take(std::size_t count);
  std::uint8_t Next(ByteEncoding encoding);
  std::string_view Rest();

  std::string_view text_;
  ScrambleKey key_;
  std::size_t position_ = 0;
};

// Writes the byte positions of one field in unscrambled form. A value the positions cannot hold
// throws ContainerError.
class PositionWriter {
 public:
  explicit PositionWriter(ScrambleKey key) : key_(key) {}

  const std::string& text() const { return text_; }

  void Flag(std::string_view, bool value, ByteEncoding encoding = ByteEncoding::kScrambled) {
    Put(value ? 1 : 0, encoding);
  }
  void Digit(std::string_view name, int value);
  void Byte(std::string_view, std::uint8_t value) { Put(value, ByteEncoding::kScrambled); }
  void UnusedByte(std::string_view, std::uint8_t value, ByteEncoding encoding) {
    Put(value, encoding);
  }
  void Char(std::string_view, std::uint8_t value, ByteEncoding encoding) { Put(value, encoding); }
  void Color(std::string_view name, text::Color value,
             ByteEncoding encoding = ByteEncoding::kScrambled);
  void FourDigits(std::string_view name, int value);
  void RestNumber(std::string_view, int value) { text_ += std::to_string(value); }
  void TransitionDuration(std::string_view, int value, std::uint8_t) {
    text_ += std::to_string(value);
  }
  void UnusedRest(std::string_view, const std::string& value) { text_ += value; }

 private:
  void Put(std::uint8_t value, ByteEncoding encoding);

  ScrambleKey key_;
  std::string text_;
};

// Decodes one unscrambled field into the member that the layout puts at `index` (0 for the
// layout's first field); claimed() tells whether the layout has that many fields.
class PropertyReader {
 public:
  PropertyReader(int index, std::string_view text, ScrambleKey key, int& picture_count)
      : index_(index), text_(text), key_(key), picture_count_(picture_count) {}

  bool claimed() const { return claimed_; }

  void Int(std::string_view, int& out);
  void Coordinate(std::string_view, int& out);
  void LeftAndEnabled(int& left, bool& enabled);
  void Text(std::string_view, std::string& out);
  void Unused(std::string_view name, std::string& out) { Text(name, out); }
  void Script(std::string_view, std::string& out);
  void Lines(std::string_view, std::vector<std::string>& out);
  void HintAndPoints(std::string& hint, std::vector<Point>& points);
  void OptionalInt(std::string_view, std::optional<int>& out);
  void Picture(std::string& file, int& number);
  void RawBytes(std::string_view, std::string& out);
  void LanScripts(std::string& reserved, std::string& message, std::string& file);
  template <class Group>
  void Positions(std::string_view, Group& group) {
    if (!Mine()) return;
    PositionReader reader(text_, key_);
    PositionLayout<Group>::Visit(group, reader);
  }

 private:
  bool Mine();

  int index_;
  int next_ = 0;
  bool claimed_ = false;
  std::string_view text_;
  ScrambleKey key_;
  int& picture_count_;
};

// Encodes every field of a layout, in order, as unscrambled text.
class PropertyWriter {
 public:
  explicit PropertyWriter(ScrambleKey key) : key_(key) {}

  std::vector<std::string>& fields() { return fields_; }

  void Int(std::string_view, int value) { fields_.push_back(std::to_string(value)); }
  void Coordinate(std::string_view, int value);
  void LeftAndEnabled(int left, bool enabled);
  void Text(std::string_view, const std::string& value) { fields_.push_back(value); }
  void Unused(std::string_view name, const std::string& value) { Text(name, value); }
  void Script(std::string_view, const std::string& value);
  void Lines(std::string_view, const std::vector<std::string>& lines);
  void HintAndPoints(const std::string& hint, const std::vector<Point>& points);
  void OptionalInt(std::string_view, const std::optional<int>& value);
  void Picture(const std::string& file, int) { fields_.push_back(file); }
  void RawBytes(std::string_view, const std::string& value);
  void LanScripts(const std::string& reserved, const std::string& message, const std::string& file);
  template <class Group>
  void Positions(std::string_view, const Group& group) {
    PositionWriter writer(key_);
    PositionLayout<Group>::Visit(group, writer);
    fields_.push_back(writer.text());
  }

 private:
  ScrambleKey key_;
  std::vector<std::string> fields_;
};

}  // namespace orvessa::container
