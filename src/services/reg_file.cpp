/*
 * Converts between registry key dumps and .reg text. Writing emits the version 5.00 header, then a
 * bracketed path per key and one CRLF-ended line per value, with the Windows-1256 texts turned
 * into UTF-8. Reading decodes a UTF-16LE (by its mark) or UTF-8 file, joins continued hex lines
 * and requires the header before anything else. It returns one change per key header, deleted key,
 * deleted value or set value, and throws RegFileError naming the line at the first malformed one.
 */
#include "services/reg_file.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "services/codepage.h"

namespace orvessa::services {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOldHeader = "REGEDIT4";
constexpr int kExpandString = 2;
constexpr int kBytesPerHexLine = 25;

// Picks the encoding length by code point range: U+0627 is below 0x800 and becomes D8 A7.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Little-endian UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes) {
  std::string out;
  // A final odd byte is ignored, since each step needs two.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t unit = static_cast<unsigned char>(bytes[i]) |
                    (static_cast<char32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
    // A high surrogate followed by a low one is combined: D83D DE00 gives 0x1F600.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = static_cast<unsigned char>(bytes[i + 2]) |
                           (static_cast<char32_t>(static_cast<unsigned char>(bytes[i + 3])) << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
  }
  return out;
}

// Windows-1256 text as UTF-16 with its closing zero, as hex(1) holds it. Every Windows-1256
// character lies in the basic plane.
std::string Cp1256ToUtf16(std::string_view text) {
  const std::string utf8 = Cp1256ToUtf8(text);
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Decodes the UTF-8 just produced, which has at most 3-byte sequences. Each code point is
    // written as two little-endian bytes: U+0627 becomes 27 06.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (int k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
    i += static_cast<std::size_t>(length);
  }
  // The two zero bytes are the UTF-16 terminator.
  return out + std::string(2, '\0');
}

std::string QuotedText(std::string_view cp1256) {
  std::string out = "\"";
  for (const char c : Cp1256ToUtf8(cp1256)) {
    // Escaping works on the UTF-8 form; bytes of multibyte sequences are 0x80 or above and never
    // match a quote or backslash.
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Each byte is two lowercase hex digits. After every 25th byte except the last, the comma is
// followed by a backslash, CRLF and a two-space indent, which Reader::Next joins back. 26 bytes
// give 25 on the first line and 1 on the next; no data gives the prefix alone.
std::string HexList(std::string_view prefix, std::string_view bytes) {
  std::string out(prefix);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char digits[4];
    std::snprintf(digits, sizeof(digits), "%02x", static_cast<unsigned char>(bytes[i]));
    out += digits;
    if (i + 1 == bytes.size()) break;
    out += ',';
    if ((i + 1) % kBytesPerHexLine == 0) out += "\\\r\n  ";
  }
  return out;
}

std::string ValueText(const RegistryValue& value) {
  // The reader takes a quoted value as one physical line, so a string with a line break is written
  // as a hex(1) list instead.
  const bool has_line_break = value.data.find_first_of("\r\n") != std::string::npos;
  switch (value.type) {
    case RegistryType::kString:
      return has_line_break ? HexList("hex(1):", Cp1256ToUtf16(value.data))
                            : QuotedText(value.data);
    case RegistryType::kDword: {
      char digits[16];
      // Eight lowercase digits: 255 gives dword:000000ff.
      std::snprintf(digits, sizeof(digits), "dword:%08x", DwordOf(value));
      return digits;
    }
    case RegistryType::kBinary:
      return HexList("hex:", value.data);
  }
  // Any other type keeps its raw bytes under its number, such as hex(2): for the expand-string
  // type.
  return HexList("hex(" + std::to_string(static_cast<std::int64_t>(value.type)) + "):", value.data);
}

// --- reading ---

class Reader {
 public:
  explicit Reader(std::string text) : text_(std::move(text)) {}

  // The next logical line, with the lines of a hex list that end in "\" joined; false at the
  // end.
  bool Next(std::string& line) {
    line.clear();
    bool any = false;
    while (position_ < text_.size()) {
      const std::string physical = NextPhysical();
      any = true;
      line += line.empty() ? physical : Trim(physical);
      if (line.empty() || line.back() != '\\' || line.find("=hex") == std::string::npos) {
        return true;
      }
      line.pop_back();
    }
    return any;
  }
  // Counts physical lines, so an error in a joined entry names its last physical line.
  int LineNumber() const { return line_number_; }

 private:
  static std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
  }
  std::string NextPhysical() {
    ++line_number_;
    std::size_t end = text_.find('\n', position_);
    if (end == std::string::npos) end = text_.size();
    std::string line = text_.substr(position_, end - position_);
    // Without a final newline, end + 1 passes the text size, which ends the loop in Next.
    position_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  std::string text_;
  std::size_t position_ = 0;
  int line_number_ = 0;
};

[[noreturn]] void Fail(int line, std::string_view what) {
  throw RegFileError("Line " + std::to_string(line) + " of the .reg file: " + std::string(what));
}

// A quoted string from `text` at `at` (the opening quote), escapes resolved, as UTF-8;
// `at` ends after the closing quote.
std::optional<std::string> Quoted(std::string_view text, std::size_t& at) {
  std::string out;
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      out += text[++i];
    } else if (text[i] == '"') {
      at = i + 1;
      return out;
    } else {
      out += text[i];
    }
  }
  return std::nullopt;
}

// Empty items are skipped, so a trailing comma or a bare "hex:" is accepted. Each item must be
// whole hex with a value up to FF, so "100" rejects the list.
std::optional<std::string> HexBytes(std::string_view list) {
  std::string bytes;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view item = list.substr(start, end - start);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (!item.empty()) {
      unsigned value = 0;
      const auto [ptr, error] = std::from_chars(item.data(), item.data() + item.size(), value, 16);
      if (error != std::errc() || ptr != item.data() + item.size() || value > 0xFF) {
        return std::nullopt;
      }
      bytes += static_cast<char>(value);
    }
    start = end + 1;
  }
  return bytes;
}

// Drops the zero characters that the UTF-16 terminator leaves after conversion.
std::string StripClosingZeros(std::string text) {
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::optional<RegistryValue> ParseValue(std::string_view data) {
  if (data.starts_with("\"")) {
    std::size_t at = 0;
    const auto text = Quoted(data, at);
    // The closing quote must end the data; anything after it rejects the value.
    if (!text || at != data.size()) return std::nullopt;
    return RegistryString(Utf8ToCp1256(*text));
  }
  if (data.starts_with("dword:")) {
    const std::string_view digits = data.substr(6);
    std::uint32_t value = 0;
    const auto [ptr, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // An empty digit string is refused explicitly, and a value too big for 32 bits fails in
    // from_chars: "dword:1" gives 1.
    if (digits.empty() || error != std::errc() || ptr != digits.data() + digits.size()) {
      return std::nullopt;
    }
    return RegistryDword(value);
  }
  int type = static_cast<int>(RegistryType::kBinary);
  std::string_view list;
  if (data.starts_with("hex:")) {
    list = data.substr(4);
  } else if (data.starts_with("hex(")) {
    const std::size_t close = data.find("):");
    if (close == std::string_view::npos) return std::nullopt;
    // The type between "hex(" and "):" is read in hex: hex(7): gives 7, hex(a): gives 10.
    const auto [ptr, error] = std::from_chars(data.data() + 4, data.data() + close, type, 16);
    if (error != std::errc() || ptr != data.data() + close) return std::nullopt;
    list = data.substr(close + 2);
  } else {
    return std::nullopt;
  }
  auto bytes = HexBytes(list);
  if (!bytes) return std::nullopt;
  // String and expand-string lists are decoded from UTF-16 back to the Windows-1256 form, undoing
  // Cp1256ToUtf16.
  if (type == static_cast<int>(RegistryType::kString) || type == kExpandString) {
    return RegistryValue{static_cast<RegistryType>(type),
                         StripClosingZeros(Utf8ToCp1256(Utf16ToUtf8(*bytes)))};
  }
  return RegistryValue{static_cast<RegistryType>(type), std::move(*bytes)};
}

std::string Decoded(std::string_view bytes) {
  // FF FE selects UTF-16LE. A UTF-8 mark is dropped, and anything else is taken as UTF-8 already.
  if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2));
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return std::string(bytes);
}

}  // namespace

std::string WriteRegFile(const std::vector<RegistryKeyDump>& keys) {
  // Each key is preceded by a blank line, with CRLF throughout. No keys gives just the header
  // line.
  std::string out = std::string(kHeader) + "\r\n";
  for (const RegistryKeyDump& key : keys) {
    out += "\r\n[" + Cp1256ToUtf8(key.path) + "]\r\n";
    for (const auto& [name, value] : key.values) {
      // An empty name is the default value, written as "@".
      out += (name.empty() ? std::string("@") : QuotedText(name)) + "=" + ValueText(value) + "\r\n";
    }
  }
  return out;
}

std::vector<RegistryChange> ReadRegFile(std::string_view bytes) {
  Reader reader(Decoded(bytes));
  std::vector<RegistryChange> changes;
  std::string line;
  bool header_seen = false;
  std::optional<std::string> key;  // the key of the value lines; nothing after a deleted key
  // Blank lines and ";" comments are skipped anywhere, even before the header.
  while (reader.Next(line)) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == ';') continue;
    const std::string_view text = std::string_view(line).substr(first);
    if (!header_seen) {
      if (text != kHeader && text != kOldHeader)
        Fail(reader.LineNumber(), "not a .reg file header");
      header_seen = true;
      continue;
    }
    if (text.front() == '[') {
      // rfind lets the path itself hold "]"; text after the last one is ignored.
      const std::size_t close = text.rfind(']');
      if (close == std::string_view::npos) Fail(reader.LineNumber(), "a key without \"]\"");
      // "[-path]" deletes the key and clears `key`, so value lines fail until the next key header.
      const bool remove = text.size() > 1 && text[1] == '-';
      const std::string path = Utf8ToCp1256(text.substr(remove ? 2 : 1, close - (remove ? 2 : 1)));
      // A key change carries no value name and no value; a deleted key sets the removal flag.
      changes.push_back({path, remove, std::nullopt, std::nullopt});
      key = remove ? std::nullopt : std::optional(path);
      continue;
    }
    if (!key) Fail(reader.LineNumber(), "a value outside a key");
    std::string name;
    std::size_t at = 0;
    if (text.front() == '@') {
      at = 1;
    } else if (text.front() == '"') {
      const auto quoted = Quoted(text, at);
      if (!quoted) Fail(reader.LineNumber(), "a value name without its closing quote");
      name = Utf8ToCp1256(*quoted);
    } else {
      Fail(reader.LineNumber(), "neither a key nor a value");
    }
    // Blanks may come between the name and "=", as in @ = "x".
    const std::size_t equals = text.find_first_not_of(" \t", at);
    if (equals == std::string_view::npos || text[equals] != '=') {
      Fail(reader.LineNumber(), "a value without \"=\"");
    }
    std::string_view data = text.substr(equals + 1);
    while (!data.empty() && (data.front() == ' ' || data.front() == '\t')) data.remove_prefix(1);
    while (!data.empty() && (data.back() == ' ' || data.back() == '\t')) data.remove_suffix(1);
    // "-" deletes the named value: a change with the name but no value.
    if (data == "-") {
      changes.push_back({*key, false, name, std::nullopt});
      continue;
    }
    auto value = ParseValue(data);
    if (!value) Fail(reader.LineNumber(), "a value that cannot be read");
    changes.push_back({*key, false, name, std::move(value)});
  }
  if (!header_seen) Fail(reader.LineNumber(), "not a .reg file header");
  return changes;
}

}  // namespace orvessa::services
