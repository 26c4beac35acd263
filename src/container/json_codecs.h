/*
 * Declares JsonWriter and JsonReader with matching member names, so that a layout template such as
 * PositionLayout<Group>::Visit can walk a record with either one. The writer puts each value under
 * its key, and the reader looks the key up, checks it and fills the output argument. Positions
 * nests a group in its own object: the writer builds it with a fresh JsonWriter. The reader opens
 * a child reader with the longer path and the shared picture counter, and then calls Finish on it.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "container/project.h"
#include "container/project_json.h"
#include "container/record_layouts.h"

// The visitors that walk the layouts over the JSON form: one key per field or byte position,
// texts as UTF-8, colours as "RRGGBB", scripts as arrays of lines.
namespace orvessa::container {

using Json = nlohmann::ordered_json;

// Fills a JSON object.
class JsonWriter {
 public:
  // The object is held by reference and must stay alive while the writer is used.
  explicit JsonWriter(Json& out) : out_(out) {}

  // The ByteEncoding argument matters only to the stored form and is ignored here, as in the other
  // members that take it.
  void Flag(std::string_view name, bool value, ByteEncoding = {}) { Put(name, value); }
  void Digit(std::string_view name, int value) { Put(name, value); }
  void Byte(std::string_view name, std::uint8_t value) { Put(name, value); }
  void UnusedByte(std::string_view name, std::uint8_t value, ByteEncoding) { Put(name, value); }
  void Char(std::string_view name, std::uint8_t value, ByteEncoding);
  void Color(std::string_view name, text::Color value, ByteEncoding = {});
  void FourDigits(std::string_view name, int value) { Put(name, value); }
  void RestNumber(std::string_view name, int value) { Put(name, value); }
  // The byte argument has no place in the JSON form; only the duration is kept.
  void TransitionDuration(std::string_view name, int value, std::uint8_t) { Put(name, value); }
  void UnusedRest(std::string_view name, const std::string& value) { Text(name, value); }

  void Int(std::string_view name, int value) { Put(name, value); }
  void Coordinate(std::string_view name, int value) { Put(name, value); }
  void LeftAndEnabled(int left, bool enabled);
  void Text(std::string_view name, const std::string& value);
  void Unused(std::string_view name, const std::string& value) { Text(name, value); }
  void Script(std::string_view name, const std::string& value);
  void Lines(std::string_view name, const std::vector<std::string>& lines);
  void HintAndPoints(const std::string& hint, const std::vector<Point>& points);
  void OptionalInt(std::string_view name, const std::optional<int>& value);
  void Picture(const std::string& file, int number);
  void RawBytes(std::string_view name, const std::string& value);
  void LanScripts(const std::string& reserved, const std::string& message, const std::string& file);
  void Digits(std::string_view name, const std::vector<int>& digits);
  template <class Group>
  void Positions(std::string_view name, const Group& group) {
    Json nested = Json::object();
    JsonWriter writer(nested);
    PositionLayout<Group>::Visit(group, writer);
    Put(name, std::move(nested));
  }

 private:
  // Assigning replaces any earlier value under the same key.
  void Put(std::string_view name, Json value) { out_[std::string(name)] = std::move(value); }

  Json& out_;
};

// Reads a JSON object. Scripts and the fields named unused may be left out (empty, 0); every
// other field is required. A missing or mistyped field, or a key that no field reads (checked
// by Finish), throws ProjectJsonError naming the path.
class JsonReader {
 public:
  // The JSON value and picture_count are held by reference, so both must outlive the reader.
  JsonReader(const Json& in, std::string path, int& picture_count);

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view name, std::string_view what) const;
  // The value under `name`, or nullptr when it is absent and `required` is false.
  const Json* Find(std::string_view name, bool required);
  void Finish() const;

  void Flag(std::string_view name, bool& out, ByteEncoding = {});
  // Digit allows 0 to 9; FourDigits below allows -999 to 9999.
  void Digit(std::string_view name, int& out) { out = IntIn(name, 0, 9); }
  void Byte(std::string_view name, std::uint8_t& out);
  void UnusedByte(std::string_view name, std::uint8_t& out, ByteEncoding);
  void Char(std::string_view name, std::uint8_t& out, ByteEncoding);
  void Color(std::string_view name, text::Color& out, ByteEncoding = {});
  void FourDigits(std::string_view name, int& out) { out = IntIn(name, -999, 9999); }
  void RestNumber(std::string_view name, int& out) { Int(name, out); }
  void TransitionDuration(std::string_view name, int& out, std::uint8_t) { Int(name, out); }
  void UnusedRest(std::string_view name, std::string& out);

  void Int(std::string_view name, int& out);
  void Coordinate(std::string_view name, int& out) { Int(name, out); }
  void LeftAndEnabled(int& left, bool& enabled);
  void Text(std::string_view name, std::string& out);
  // Reads through UnusedRest, so the key may be absent.
  void Unused(std::string_view name, std::string& out) { UnusedRest(name, out); }
  void Script(std::string_view name, std::string& out);
  void Lines(std::string_view name, std::vector<std::string>& out);
  void HintAndPoints(std::string& hint, std::vector<Point>& points);
  void OptionalInt(std::string_view name, std::optional<int>& out);
  void Picture(std::string& file, int& number);
  void RawBytes(std::string_view name, std::string& out);
  void LanScripts(std::string& reserved, std::string& message, std::string& file);
  void Digits(std::string_view name, std::vector<int>& out);
  template <class Group>
  void Positions(std::string_view name, Group& group) {
    // The key is required; the child's path is this path plus the name, and the child shares
    // picture_count_.
    JsonReader reader(*Find(name, true), PathOf(name), picture_count_);
    PositionLayout<Group>::Visit(group, reader);
    // The child's Finish rejects unknown keys inside the nested object.
    reader.Finish();
  }

  // Helpers for the parts outside the layouts.
  std::string TextAt(const Json& value, const std::string& path) const;
  const Json& ArrayAt(std::string_view name, bool required);

 private:
  int IntIn(std::string_view name, std::int64_t min, std::int64_t max);

  const Json& in_;
  std::string path_;
  // Shared by reference across nested readers, so picture numbers keep counting through every
  // reader that shares it.
  int& picture_count_;
  // Every name asked for through Find, present or not.
  std::set<std::string, std::less<>> used_;
};

}  // namespace orvessa::container
