/*
 * Implements the JSON visitors. The writer puts each field under its key, turning Windows-1256
 * texts into UTF-8. The reader finds each key, checks its type and range, turns texts back into
 * Windows-1256 and records every name it asked for, so that Finish can reject keys no field read.
 * Nested readers share the picture counter and extend the error path, so a failure names its full
 * position, such as "points[2].x".
 */
#include "container/json_codecs.h"

#include <limits>
#include <utility>

#include "services/codepage.h"
#include "text/colors.h"

namespace orvessa::container {
namespace {

// Scripts hold CR between lines; the writer splits at it and the reader joins with it.
constexpr char kLineBreak = '\r';

// Texts are held as Windows-1256 bytes, while JSON strings are UTF-8.
Json Utf8(std::string_view cp1256) {
  return services::Cp1256ToUtf8(cp1256);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // Callers treat -1 as not a hex digit.
  return -1;
}

}  // namespace

// JsonWriter ------------------------------------------------------------------------------------

void JsonWriter::Char(std::string_view name, std::uint8_t value, ByteEncoding) {
  // Byte 0 is written as an empty text, which the reader turns back into 0.
  Put(name, value == 0 ? Json("") : Utf8(std::string(1, static_cast<char>(value))));
}

void JsonWriter::Color(std::string_view name, text::Color value, ByteEncoding) {
  Put(name, text::ColorToHexRGB(value));
}

void JsonWriter::LeftAndEnabled(int left, bool enabled) {
  Put("left", left);
  Put("enabled", enabled);
}

void JsonWriter::Text(std::string_view name, const std::string& value) {
  Put(name, Utf8(value));
}

// Split at every carriage return, so that joining the lines gives the text back exactly.
void JsonWriter::Script(std::string_view name, const std::string& value) {
  Json lines = Json::array();
  // An empty script gives an empty array; "a\rb" gives ["a","b"] and "a\r" gives ["a",""], so the
  // reader's join restores the trailing CR.
  for (std::size_t start = 0; !value.empty();) {
    const std::size_t end = value.find(kLineBreak, start);
    // When no CR remains, end is npos and substr takes the rest.
    lines.push_back(Utf8(std::string_view(value).substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  Put(name, std::move(lines));
}

void JsonWriter::Lines(std::string_view name, const std::vector<std::string>& lines) {
  Json array = Json::array();
  for (const std::string& line : lines) array.push_back(Utf8(line));
  Put(name, std::move(array));
}

void JsonWriter::HintAndPoints(const std::string& hint, const std::vector<Point>& points) {
  Text("hint", hint);
  Json array = Json::array();
  // Each point becomes a two-element [x, y] array, the form the reader's HintAndPoints expects.
  for (const Point& point : points) array.push_back(Json::array({point.x, point.y}));
  Put("points", std::move(array));
}

void JsonWriter::OptionalInt(std::string_view name, const std::optional<int>& value) {
  Put(name, value ? Json(*value) : Json(nullptr));
}

void JsonWriter::Picture(const std::string& file, int number) {
  Text("picture", file);
  Put("picture_number", number);
}

void JsonWriter::RawBytes(std::string_view name, const std::string& value) {
  Json array = Json::array();
  for (const char c : value) array.push_back(static_cast<std::uint8_t>(c));
  Put(name, std::move(array));
}

void JsonWriter::LanScripts(const std::string& reserved, const std::string& message,
                            const std::string& file) {
  Script("LanReservedScript", reserved);
  Script("LanMessageScript", message);
  Script("LanFileScript", file);
}

void JsonWriter::Digits(std::string_view name, const std::vector<int>& digits) {
  std::string text;
  // Each digit is written as its decimal text, so {1, 0, 7} becomes "107".
  for (const int digit : digits) text += std::to_string(digit);
  Put(name, text);
}

// JsonReader ------------------------------------------------------------------------------------

JsonReader::JsonReader(const Json& in, std::string path, int& picture_count)
    : in_(in), path_(std::move(path)), picture_count_(picture_count) {
  // Every reader wraps an object; the error names the path the reader was built for.
  if (!in_.is_object()) throw ProjectJsonError(path_ + ": expected object");
}

std::string JsonReader::PathOf(std::string_view name) const {
  // With an empty path a name stands alone; otherwise it is joined to the path with a dot.
  return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void JsonReader::Fail(std::string_view name, std::string_view what) const {
  throw ProjectJsonError(PathOf(name) + ": " + std::string(what));
}

const Json* JsonReader::Find(std::string_view name, bool required) {
  // Marks the name used even when it is absent, so Finish rejects only keys that nothing asked
  // for.
  used_.emplace(name);
  const auto found = in_.find(std::string(name));
  if (found != in_.end()) return &*found;
  if (required) Fail(name, "missing");
  return nullptr;
}

void JsonReader::Finish() const {
  // Meant to run after all fields are visited; the first key not in used_ throws.
  for (const auto& [key, value] : in_.items()) {
    if (!used_.contains(key)) Fail(key, "unknown field");
  }
}

int JsonReader::IntIn(std::string_view name, std::int64_t min, std::int64_t max) {
  const Json& value = *Find(name, true);
  // Parsed non-negative integers are stored as unsigned, so that branch needs only the upper
  // bound; floats and other types fail. Digit, for example, accepts 0 to 9 and rejects 10 or 3.0.
  const bool fits = value.is_number_integer() &&
                    (value.is_number_unsigned()
                         ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                         : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max);
  if (!fits) {
    Fail(name, "expected integer from " + std::to_string(min) + " to " + std::to_string(max));
  }
  // The range check above keeps the value within int for every bound used here.
  return static_cast<int>(value.get<std::int64_t>());
}

void JsonReader::Int(std::string_view name, int& out) {
  out = IntIn(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void JsonReader::Flag(std::string_view name, bool& out, ByteEncoding) {
  const Json& value = *Find(name, true);
  if (!value.is_boolean()) Fail(name, "expected boolean");
  out = value.get<bool>();
}

void JsonReader::Byte(std::string_view name, std::uint8_t& out) {
  out = static_cast<std::uint8_t>(IntIn(name, 0, 255));
}

void JsonReader::UnusedByte(std::string_view name, std::uint8_t& out, ByteEncoding) {
  // A missing unused byte reads as 0; a present one must still lie in 0 to 255.
  out = Find(name, false) ? static_cast<std::uint8_t>(IntIn(name, 0, 255)) : 0;
}

void JsonReader::Char(std::string_view name, std::uint8_t& out, ByteEncoding) {
  std::string text;
  Text(name, text);
  // The text here is Windows-1256, one byte per character; a lone NUL is rejected because byte 0
  // is written as the empty text.
  if (text.size() > 1 || text == std::string(1, '\0')) {
    Fail(name, "expected one character or an empty text");
  }
  out = text.empty() ? 0 : static_cast<std::uint8_t>(text[0]);
}

void JsonReader::Color(std::string_view name, text::Color& out, ByteEncoding) {
  const Json& value = *Find(name, true);
  const std::string* hex = value.get_ptr<const std::string*>();
  text::Color color = 0;
  bool valid = hex != nullptr && hex->size() == 6;
  // Pairs are placed lowest byte first: "RRGGBB" puts RR in bits 0 to 7, GG in 8 to 15 and BB in
  // 16 to 23. A bad digit stops the loop and fails below.
  for (std::size_t i = 0; valid && i < 6; i += 2) {
    const int high = HexValue((*hex)[i]);
    const int low = HexValue((*hex)[i + 1]);
    valid = high >= 0 && low >= 0;
    color |= static_cast<text::Color>(high * 16 + low) << (4 * i);
  }
  if (!valid) Fail(name, "expected colour \"RRGGBB\"");
  out = color;
}

void JsonReader::UnusedRest(std::string_view name, std::string& out) {
  out.clear();
  // An absent unused text reads as empty; a present one must be a text.
  if (Find(name, false)) Text(name, out);
}

void JsonReader::LeftAndEnabled(int& left, bool& enabled) {
  Int("left", left);
  Flag("enabled", enabled);
}

std::string JsonReader::TextAt(const Json& value, const std::string& path) const {
  const std::string* utf8 = value.get_ptr<const std::string*>();
  if (utf8 == nullptr) throw ProjectJsonError(path + ": expected text");
  // Fails on a character outside Windows-1256, since the stored form cannot hold it.
  std::optional<std::string> text = services::TryUtf8ToCp1256(*utf8);
  if (!text) throw ProjectJsonError(path + ": has a character that Windows-1256 cannot hold");
  return std::move(*text);
}

const Json& JsonReader::ArrayAt(std::string_view name, bool required) {
  // A shared empty array is returned for an absent optional array, so callers loop over nothing.
  static const Json kEmpty = Json::array();
  const Json* value = Find(name, required);
  if (value == nullptr) return kEmpty;
  if (!value->is_array()) Fail(name, "expected array");
  return *value;
}

void JsonReader::Text(std::string_view name, std::string& out) {
  out = TextAt(*Find(name, true), PathOf(name));
}

void JsonReader::Script(std::string_view name, std::string& out) {
  out.clear();
  const Json& lines = ArrayAt(name, false);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Joins with CR, the inverse of the writer's split: ["a",""] gives "a\r".
    if (i > 0) out += kLineBreak;
    out += TextAt(lines[i], PathOf(name) + "[" + std::to_string(i) + "]");
  }
}

void JsonReader::Lines(std::string_view name, std::vector<std::string>& out) {
  out.clear();
  const Json& lines = ArrayAt(name, true);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.push_back(TextAt(lines[i], PathOf(name) + "[" + std::to_string(i) + "]"));
  }
}

void JsonReader::HintAndPoints(std::string& hint, std::vector<Point>& points) {
  Text("hint", hint);
  points.clear();
  const Json& array = ArrayAt("points", true);
  for (std::size_t i = 0; i < array.size(); ++i) {
    const std::string path = "points[" + std::to_string(i) + "]";
    const Json& pair = array[i];
    if (!pair.is_array() || pair.size() != 2) Fail(path, "expected [x, y]");
    // Rebuilt as an object so that Int's type and range checks and path naming apply to each
    // coordinate; a bad y is reported as "points[0].y" under this reader's path.
    const Json named = Json::object({{"x", pair[0]}, {"y", pair[1]}});
    JsonReader coordinates(named, PathOf(path), picture_count_);
    Point point;
    coordinates.Int("x", point.x);
    coordinates.Int("y", point.y);
    points.push_back(point);
  }
}

void JsonReader::OptionalInt(std::string_view name, std::optional<int>& out) {
  // The key is required; only an explicit null means no value.
  if (Find(name, true)->is_null()) {
    out.reset();
    return;
  }
  out.emplace();
  Int(name, *out);
}

void JsonReader::Picture(std::string& file, int& number) {
  Text("picture", file);
  // Shown in the dump for the reader's sake; the number always follows from record order.
  Find("picture_number", false);
  // The counter is shared by reference with every nested reader, so the first picture read gets 1,
  // the next 2, and so on.
  number = ++picture_count_;
}

void JsonReader::RawBytes(std::string_view name, std::string& out) {
  out.clear();
  const Json& array = ArrayAt(name, true);
  for (std::size_t i = 0; i < array.size(); ++i) {
    const Json& byte = array[i];
    // Negative numbers, floats and values above 255 fail, with the element's index in the path.
    if (!byte.is_number_unsigned() || byte.get<std::uint64_t>() > 255) {
      Fail(std::string(name) + "[" + std::to_string(i) + "]", "expected integer from 0 to 255");
    }
    out.push_back(static_cast<char>(byte.get<std::uint64_t>()));
  }
}

void JsonReader::LanScripts(std::string& reserved, std::string& message, std::string& file) {
  Script("LanReservedScript", reserved);
  Script("LanMessageScript", message);
  Script("LanFileScript", file);
}

void JsonReader::Digits(std::string_view name, std::vector<int>& out) {
  std::string text;
  Text(name, text);
  out.clear();
  for (const char c : text) {
    // Any non-digit, a sign or space included, fails; an empty text gives no digits.
    if (c < '0' || c > '9') Fail(name, "expected a text of digits");
    out.push_back(c - '0');
  }
}

}  // namespace orvessa::container
