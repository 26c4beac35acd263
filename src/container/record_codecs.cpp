/*
 * Converts between the unscrambled text of stored fields and project members through visitors that
 * the layouts drive. PositionReader and PositionWriter handle single byte positions inside one
 * option field, shifting raw and double ranges by the key, while PropertyReader and PropertyWriter
 * handle whole fields. PropertyReader is run once per field with that field's index and decodes
 * only when its count of visitor calls reaches it, whereas PropertyWriter appends one text for
 * every call. Stored coordinates carry a +1 that the readers take off and the writers add back.
 */
#include "container/record_codecs.h"

#include <cstdint>

#include "container/container_error.h"
#include "container/field_text.h"

namespace orvessa::container {
namespace {

constexpr std::string_view kLanSeparator = "\x03\x04\x05";
constexpr char kPointMark = '\x01';

// Relative to the unscrambled text: a raw byte reads one key higher, a double one key lower.
std::uint8_t Shift(ByteEncoding encoding, ScrambleKey key) {
  switch (encoding) {
    case ByteEncoding::kRaw:
      return key.value;
    case ByteEncoding::kDouble:
      return static_cast<std::uint8_t>(-key.value);
    case ByteEncoding::kScrambled:
      break;
  }
  return 0;
}

// Left and top are stored + 1; the sum wraps like the platform's 32-bit integers.
int AddWrapping(int value, int amount) {
  // The sum is formed in 64 bits so it cannot overflow, and the narrowing back to int wraps:
  // 2147483647 + 1 gives -2147483648.
  return static_cast<int>(static_cast<std::int64_t>(value) + amount);
}

}  // namespace

// PositionReader --------------------------------------------------------------------------------

std::string_view PositionReader::Take(std::size_t count) {
  // Compared as remaining size against count: position_ never passes text_.size(), so the
  // subtraction cannot wrap, while position_ + count could.
  if (text_.size() - position_ < count) {
    throw ContainerError("Position " + std::to_string(text_.size() + 1) +
                         " lies past the end of the field.");
  }
  const std::string_view piece = text_.substr(position_, count);
  position_ += count;
  return piece;
}

std::uint8_t PositionReader::Next(ByteEncoding encoding) {
  return static_cast<std::uint8_t>(Take(1)[0] + Shift(encoding, key_));
}

std::string_view PositionReader::Rest() {
  return Take(text_.size() - position_);
}

void PositionReader::Digit(std::string_view, int& out) {
  // The byte is taken as a character and parsed as a one-character number, the reverse of the
  // writer's '0' + value.
  const char c = static_cast<char>(Next(ByteEncoding::kScrambled));
  out = ParseNumber(std::string_view(&c, 1));
}

void PositionReader::Color(std::string_view, text::Color& out, ByteEncoding encoding) {
  const text::Color red = Next(encoding);
  const text::Color green = Next(encoding);
  const text::Color blue = Next(encoding);
  // Red is the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
  out = red | green << 8 | blue << 16;
}

void PositionReader::FourDigits(std::string_view, int& out) {
  out = ParseNumber(Take(4));
}

void PositionReader::RestNumber(std::string_view, int& out) {
  out = ParseNumber(Rest());
}

void PositionReader::TransitionDuration(std::string_view, int& out, std::uint8_t transition) {
  const std::string_view rest = Rest();
  // With a transition set, the rest must be a number and a parse error stops loading.
  if (transition != 0) {
    out = ParseNumber(rest);
    return;
  }
  // Not read without a transition; a text that is no number then stands for 0.
  try {
    out = ParseNumber(rest);
  } catch (const ContainerError&) {
    out = 0;
  }
}

void PositionReader::UnusedRest(std::string_view, std::string& out) {
  out = Rest();
}

// PositionWriter --------------------------------------------------------------------------------

void PositionWriter::Put(std::uint8_t value, ByteEncoding encoding) {
  // Subtracts the shift that Next adds back, so a written byte reads back unchanged with the same
  // key.
  text_.push_back(static_cast<char>(value - Shift(encoding, key_)));
}

void PositionWriter::Digit(std::string_view name, int value) {
  if (value < 0 || value > 9) {
    throw ContainerError(std::string(name) + " must be a digit, not " + std::to_string(value) +
                         ".");
  }
  Put(static_cast<std::uint8_t>('0' + value), ByteEncoding::kScrambled);
}

void PositionWriter::Color(std::string_view name, text::Color value, ByteEncoding encoding) {
  // Only the three low bytes are written, so a higher byte could not be read back.
  if (value > 0xFFFFFF) throw ContainerError(std::string(name) + " is not an RGB colour.");
  Put(value & 0xFF, encoding);
  Put(value >> 8 & 0xFF, encoding);
  Put(value >> 16 & 0xFF, encoding);
}

void PositionWriter::FourDigits(std::string_view name, int value) {
  if (value < -999 || value > 9999) {
    throw ContainerError(std::string(name) + " does not fit in four characters.");
  }
  // Padded to four characters, with a sign taking one of them: 42 becomes 0042 and -5 becomes
  // -005.
  std::string digits = std::to_string(value < 0 ? -value : value);
  digits.insert(0, (value < 0 ? 3 : 4) - digits.size(), '0');
  if (value < 0) digits.insert(0, 1, '-');
  text_ += digits;
}

// PropertyReader --------------------------------------------------------------------------------

bool PropertyReader::Mine() {
  // Every visitor call advances next_, whether or not it decodes, so with index_ 2 only the
  // layout's third call reads the text; claimed_ stays false when the layout has fewer than index_
  // + 1 calls.
  if (next_++ != index_) return false;
  claimed_ = true;
  return true;
}

void PropertyReader::Int(std::string_view, int& out) {
  if (Mine()) out = ParseNumber(text_);
}

void PropertyReader::Coordinate(std::string_view, int& out) {
  if (Mine()) out = AddWrapping(ParseNumber(text_), -1);
}

void PropertyReader::LeftAndEnabled(int& left, bool& enabled) {
  if (!Mine()) return;
  // The last character is always the enabled digit, so "131" is left 12 and enabled.
  if (text_.empty()) ParseNumber(text_);
  enabled = ParseNumber(text_.substr(text_.size() - 1)) > 0;
  left = AddWrapping(ParseNumber(text_.substr(0, text_.size() - 1)), -1);
}

void PropertyReader::Text(std::string_view, std::string& out) {
  if (Mine()) out = text_;
}

void PropertyReader::Script(std::string_view, std::string& out) {
  if (Mine()) out = ScriptFromStored(text_);
}

void PropertyReader::Lines(std::string_view, std::vector<std::string>& out) {
  if (Mine()) out = SplitLines(text_);
}

void PropertyReader::HintAndPoints(std::string& hint, std::vector<Point>& points) {
  if (!Mine()) return;
  // Text before the first point mark is the hint, and each mark then opens one point written as
  // x,y: Go followed by marked 3,4 and 5,6 gives points (3,4) and (5,6). A field with no mark is
  // all hint and gives no points, and a point without a comma parses an empty y.
  std::size_t mark = text_.find(kPointMark);
  hint = text_.substr(0, mark);
  points.clear();
  while (mark != std::string_view::npos) {
    const std::size_t next = text_.find(kPointMark, mark + 1);
    // For the last point, next is npos, so the length wraps to a huge value that substr clamps to
    // the rest of the field.
    const std::string_view point = text_.substr(mark + 1, next - mark - 1);
    const std::size_t comma = point.find(',');
    const int x = ParseNumber(point.substr(0, comma));
    const int y = ParseNumber(comma == std::string_view::npos ? "" : point.substr(comma + 1));
    points.push_back(Point{x, y});
    mark = next;
  }
}

void PropertyReader::OptionalInt(std::string_view, std::optional<int>& out) {
  if (!Mine()) return;
  // The only such field is an image's width, whose errors the format ignores.
  try {
    out = ParseNumber(text_);
  } catch (const ContainerError&) {
    out.reset();
  }
}

void PropertyReader::Picture(std::string& file, int& number) {
  if (!Mine()) return;
  file = text_;
  // picture_count_ refers to one counter shared by the whole load, so pictures are numbered 1, 2,
  // 3 in the order their fields are read.
  number = ++picture_count_;
}

void PropertyReader::RawBytes(std::string_view, std::string& out) {
  // The writer passes this member through UnscrambleText before the field is scrambled, and this
  // reverses that step on the unscrambled field.
  if (Mine()) out = ScrambleText(text_, key_);
}

void PropertyReader::LanScripts(std::string& reserved, std::string& message, std::string& file) {
  if (!Mine()) return;
  const std::string all = ScriptFromStored(text_);
  // Stored as reserved, separator, message with one trailing character, separator, file. With no
  // first separator the whole text is the reserved script and the other two stay empty; with no
  // second, the message runs to the end.
  const std::size_t first = all.find(kLanSeparator);
  reserved = all.substr(0, first);
  message.clear();
  file.clear();
  if (first == std::string::npos) return;
  const std::size_t middle = first + kLanSeparator.size();
  const std::size_t second = all.find(kLanSeparator, middle);
  message = all.substr(middle, second == std::string::npos ? second : second - middle);
  // The middle part always loses its last character, normally the line break that ends it.
  if (!message.empty()) message.pop_back();
  if (second != std::string::npos) file = all.substr(second + kLanSeparator.size());
}

// PropertyWriter --------------------------------------------------------------------------------

void PropertyWriter::Coordinate(std::string_view, int value) {
  fields_.push_back(std::to_string(AddWrapping(value, 1)));
}

void PropertyWriter::LeftAndEnabled(int left, bool enabled) {
  fields_.push_back(std::to_string(AddWrapping(left, 1)) + (enabled ? "1" : "0"));
}

void PropertyWriter::Script(std::string_view, const std::string& value) {
  fields_.push_back(ScriptToStored(value));
}

void PropertyWriter::Lines(std::string_view, const std::vector<std::string>& lines) {
  fields_.push_back(JoinLines(lines));
}

void PropertyWriter::HintAndPoints(const std::string& hint, const std::vector<Point>& points) {
  // The reader splits at the first point mark, so a mark inside the hint would be read as the
  // start of a point.
  if (hint.find(kPointMark) != std::string::npos) {
    throw ContainerError("A shape's hint cannot hold the byte 01.");
  }
  std::string field = hint;
  for (const Point& point : points) {
    field += kPointMark + std::to_string(point.x) + "," + std::to_string(point.y);
  }
  fields_.push_back(field);
}

void PropertyWriter::OptionalInt(std::string_view, const std::optional<int>& value) {
  fields_.push_back(value ? std::to_string(*value) : std::string());
}

void PropertyWriter::RawBytes(std::string_view, const std::string& value) {
  fields_.push_back(UnscrambleText(value, key_));
}

void PropertyWriter::LanScripts(const std::string& reserved, const std::string& message,
                                const std::string& file) {
  const std::string stored_reserved = ScriptToStored(reserved);
  const std::string stored_message = ScriptToStored(message);
  // The file script is not checked, because the reader takes everything after the second separator
  // as the file, separators included.
  if (stored_reserved.find(kLanSeparator) != std::string::npos ||
      stored_message.find(kLanSeparator) != std::string::npos) {
    throw ContainerError("The LAN reserved and message scripts cannot hold the bytes 03 04 05.");
  }
  std::string field = stored_reserved;
  field += kLanSeparator;
  field += stored_message;
  field += '\x01';  // the line break that the reader takes off again
  field += kLanSeparator;
  field += ScriptToStored(file);
  fields_.push_back(field);
}

}  // namespace orvessa::container
