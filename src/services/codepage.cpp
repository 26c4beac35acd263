/*
 * Converts text between Windows-1256 bytes and UTF-8 using two tables built once from the system's
 * iconv. One table gives the UTF-8 form of each of the 256 bytes; the other maps code points back
 * to bytes, with some extra code points folded onto existing bytes. UTF-8 input is decoded one
 * code point at a time, and a code point without a byte either becomes '?' or ends a strict
 * conversion.
 */
#include "services/codepage.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace orvessa::services {
namespace {

// This value lies above every valid code point, so it is never a key of from_unicode and a
// malformed sequence is never found there.
constexpr char32_t kNoCharacter = 0xFFFFFFFF;

struct Tables {
  std::array<std::string, 256> to_utf8;
  std::unordered_map<char32_t, char> from_unicode;
};

char32_t DecodeWithIconv(iconv_t descriptor, unsigned char byte) {
  char in = static_cast<char>(byte);
  unsigned char out[8] = {};
  char* in_ptr = &in;
  size_t in_left = 1;
  char* out_ptr = reinterpret_cast<char*>(out);
  size_t out_left = sizeof out;
  // Resets the descriptor's state so that each byte is converted on its own.
  iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
  // Exactly four output bytes means one UTF-32 unit; any other count, or an iconv error, counts as
  // no character.
  if (iconv(descriptor, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1) ||
      sizeof out - out_left != 4) {
    return kNoCharacter;
  }
  // The bytes are assembled little-endian: E9 00 00 00 gives U+00E9.
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // Example: U+00E9 gives 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
    out.push_back(static_cast<char>(0xC0 | c >> 6));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | c >> 12));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | c >> 18));
    out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The system's own table is read once; afterwards conversions are lookups, safe from any thread.
Tables BuildTables() {
  iconv_t opened = iconv_open("UTF-32LE", "CP1256");
  if (opened == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("The system has no Windows-1256 conversion (iconv \"CP1256\")");
  }
  std::unique_ptr<void, int (*)(iconv_t)> descriptor(opened, iconv_close);
  Tables tables;
  for (int byte = 0; byte < 256; ++byte) {
    char32_t c = DecodeWithIconv(descriptor.get(), static_cast<unsigned char>(byte));
    if (c == kNoCharacter) {
      throw std::runtime_error("The system's Windows-1256 table has no character for byte " +
                               std::to_string(byte));
    }
    AppendUtf8(tables.to_utf8[byte], c);
    // When two bytes decode to the same code point, emplace keeps the first byte.
    tables.from_unicode.emplace(c, static_cast<char>(byte));
  }
  // A further code point shares the byte of U+064A; at() throws if U+064A had no byte.
  tables.from_unicode.emplace(U'\u06CC', tables.from_unicode.at(U'\u064A'));
  for (char digit = 0; digit < 10; ++digit) {
    // Two runs of ten digit code points map to the ASCII digits; emplace leaves any code point
    // already filled from the system table untouched.
    tables.from_unicode.emplace(U'\u06F0' + digit, static_cast<char>('0' + digit));
    tables.from_unicode.emplace(U'\u0660' + digit, static_cast<char>('0' + digit));
  }
  return tables;
}

const Tables& GetTables() {
  // Built on first use; if BuildTables throws, the table stays unbuilt and the next call tries
  // again.
  static const Tables tables = BuildTables();
  return tables;
}

// Reads one character at `pos` and advances past it; kNoCharacter for a malformed byte,
// which is skipped alone so that the rest of the text survives.
char32_t NextCodePoint(std::string_view utf8, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
  unsigned char lead = byte(pos);
  size_t length = lead < 0x80             ? 1
                  : (lead & 0xE0) == 0xC0 ? 2
                  : (lead & 0xF0) == 0xE0 ? 3
                  : (lead & 0xF8) == 0xF0 ? 4
                                          : 0;
  if (length == 1) return byte(pos++);
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three and 0x07 for
  // four.
  char32_t c = length == 0 ? 0 : lead & (0x7F >> length);
  bool valid = length != 0 && pos + length <= utf8.size();
  for (size_t i = 1; valid && i < length; ++i) {
    valid = (byte(pos + i) & 0xC0) == 0x80;
    c = c << 6 | (byte(pos + i) & 0x3F);
  }
  // Rejects overlong forms, values beyond U+10FFFF and surrogates. Example: C0 80 decodes to 0,
  // below 0x80, so C0 is skipped; then 80, a lone continuation byte, is skipped too.
  if (!valid || c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return kNoCharacter;
  }
  pos += length;
  return c;
}

// Converts until the first character without a Windows-1256 form when `strict`.
bool ConvertFromUtf8(std::string_view utf8, bool strict, std::string& out) {
  const auto& from_unicode = GetTables().from_unicode;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    auto found = from_unicode.find(NextCodePoint(utf8, pos));
    if (found != from_unicode.end()) {
      out.push_back(found->second);
    } else if (strict) {
      return false;
    } else {
      out.push_back('?');
    }
  }
  return true;
}

}  // namespace

// Lets startup build the tables, and meet a missing conversion, before any text is converted.
void ReadCodepageTable() {
  GetTables();
}

std::string Cp1256ToUtf8(std::string_view cp1256) {
  const auto& to_utf8 = GetTables().to_utf8;
  std::string out;
  out.reserve(cp1256.size() * 2);
  for (char byte : cp1256) out += to_utf8[static_cast<unsigned char>(byte)];
  return out;
}

std::string Utf8ToCp1256(std::string_view utf8) {
  std::string out;
  ConvertFromUtf8(utf8, false, out);
  return out;
}

std::optional<std::string> TryUtf8ToCp1256(std::string_view utf8) {
  std::string out;
  // When the strict conversion fails, the partly converted output is discarded.
  if (!ConvertFromUtf8(utf8, true, out)) return std::nullopt;
  return out;
}

}  // namespace orvessa::services
