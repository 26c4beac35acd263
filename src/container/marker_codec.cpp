/*
 * Converts container markers between their typed form and a tagged text field: a four-letter tag
 * picks the marker kind, and the rest of the field is a payload whose layout depends on that kind.
 * DecodeMarker reads a field that is already unscrambled. EncodeMarker goes the other way:
 * PayloadEncoder first checks that each payload will split back into the same parts, and then the
 * tag and the payload are scrambled with the key. Page markers use the same tag scheme but are
 * only written here, never decoded.
 */
#include "container/marker_codec.h"

#include "container/container_error.h"
#include "container/field_text.h"

namespace orvessa::container {
namespace {

constexpr std::size_t kTagSize = 4;
// Separates a database's name from its connection inside the DBAS payload.
constexpr char kDatabaseMark = '\x01';

// Splits at the first 01 byte only, so the connection may itself hold 01 bytes. With no 01 byte
// the whole payload is the name and the connection is empty.
TOVDatabase DecodeDatabase(std::string_view payload) {
  const std::size_t mark = payload.find(kDatabaseMark);
  if (mark == std::string_view::npos) return TOVDatabase{std::string(payload), ""};
  return TOVDatabase{std::string(payload.substr(0, mark)), std::string(payload.substr(mark + 1))};
}

// Each payload byte is parsed as its own one-character number, so a payload "307" is parsed as
// "3", "0" and "7", and an empty payload gives no digits.
ThreadMarker DecodeThreads(std::string_view payload) {
  ThreadMarker marker;
  for (const char& digit : payload) marker.digits.push_back(ParseNumber({&digit, 1}));
  return marker;
}

// name "-" shortcut ":" thread ":" body
TFunc DecodeFunction(std::string_view payload) {
  // Only the first dash and the first two colons count, so the shortcut may hold dashes and the
  // body any colons. For example, "Go-F1:2:a:b" gives name Go, shortcut F1, thread "2" and a body
  // read from "a:b".
  const std::size_t dash = payload.find('-');
  const std::size_t colon = payload.find(':');
  const std::size_t second_colon =
      colon == std::string_view::npos ? colon : payload.find(':', colon + 1);
  // The dash > colon test matters because a dash after the first colon would make colon - dash - 1
  // wrap around as the shortcut length.
  if (dash == std::string_view::npos || second_colon == std::string_view::npos || dash > colon) {
    throw ContainerError("The function marker '" + std::string(payload) +
                         "' is not of the form name-shortcut:thread:body.");
  }
  return TFunc{std::string(payload.substr(0, dash)),
               std::string(payload.substr(dash + 1, colon - dash - 1)),
               ParseNumber(payload.substr(colon + 1, second_colon - colon - 1)),
               ScriptFromStored(payload.substr(second_colon + 1))};
}

void Require(bool condition, std::string_view what) {
  if (!condition) throw ContainerError(std::string(what));
}

// Has one overload per marker alternative, each producing the payload that DecodeMarker splits
// back into the same parts. The Require checks reject names that would move a separator on
// reading.
struct PayloadEncoder {
  std::string operator()(const EmbeddedFileMarker& m) const { return m.file_name; }
  std::string operator()(const FontMarker& m) const { return m.path; }
  std::string operator()(const CursorMarker& m) const { return m.path; }
  std::string operator()(const TOVDatabase& m) const {
    Require(m.name.find(kDatabaseMark) == std::string::npos,
            "A database name cannot hold the byte 01.");
    return m.name + kDatabaseMark + m.connection;
  }
  std::string operator()(const ThreadMarker& m) const {
    std::string digits;
    for (const int digit : m.digits) {
      // Each priority becomes exactly one byte, for example 3, 0, 7 give "307". A value of 10
      // would need two bytes and would read back as 1 and 0.
      Require(digit >= 0 && digit <= 9, "A thread priority must be a digit.");
      digits.push_back(static_cast<char>('0' + digit));
    }
    return digits;
  }
  std::string operator()(const TFunc& m) const {
    Require(m.name.find_first_of("-:") == std::string::npos,
            "A function name cannot hold '-' or ':'.");
    Require(m.shortcut.find(':') == std::string::npos, "A function shortcut cannot hold ':'.");
    return m.name + "-" + m.shortcut + ":" + std::to_string(m.thread) + ":" +
           ScriptToStored(m.body);
  }
};

std::string EncodeTagged(std::string_view tag, std::string_view payload, ScrambleKey key) {
  return ScrambleText(tag, key) + '\x05' + ScrambleText(payload, key);
}

}  // namespace

std::string_view MarkerTagOf(std::string_view text) {
  return text.substr(0, kTagSize);
}

std::string_view MarkerPayloadOf(std::string_view text) {
  // Skips the tag and the separator byte. A field of five bytes or fewer, such as "EMBD" followed
  // by the 05 byte, has an empty payload.
  return text.size() > kTagSize + 1 ? text.substr(kTagSize + 1) : std::string_view();
}

// Tags are compared unscrambled. An unmatched tag, or a field shorter than four bytes, gives
// nullopt rather than an error, while a malformed FUNC payload throws.
std::optional<Marker> DecodeMarker(std::string_view text) {
  const std::string_view tag = MarkerTagOf(text);
  const std::string_view payload = MarkerPayloadOf(text);
  if (tag == "EMBD") return EmbeddedFileMarker{std::string(payload)};
  if (tag == "FONT") return FontMarker{std::string(payload)};
  if (tag == "CURS") return CursorMarker{std::string(payload)};
  if (tag == "DBAS") return DecodeDatabase(payload);
  if (tag == "THRD") return DecodeThreads(payload);
  if (tag == "FUNC") return DecodeFunction(payload);
  return std::nullopt;
}

// The array is indexed by the Marker alternative's position, so its order must match the order of
// Marker's alternatives.
std::string_view TagOf(const Marker& marker) {
  static constexpr std::string_view kTags[] = {"EMBD", "FONT", "CURS", "DBAS", "THRD", "FUNC"};
  return kTags[marker.index()];
}

std::string EncodeMarker(const Marker& marker, ScrambleKey key) {
  return EncodeTagged(TagOf(marker), std::visit(PayloadEncoder{}, marker), key);
}

std::string EncodePageMarker(std::string_view page_name, ScrambleKey key) {
  return EncodeTagged(kPageTag, page_name, key);
}

}  // namespace orvessa::container
