/*
 * Rewrites an uncompressed or zlib-compressed AVM1 movie so the pane can reach into it. Body
 * strips the header and inflates the rest, and FindShowFrames walks the tag list for the first and
 * last ShowFrame tags. WithPaneCallbacks then splices a DoAction tag in before each of the two.
 * The first block registers three ExternalInterface callbacks, sets the stop-at-end flag and jumps
 * to the start frame; the last stops the movie when that flag is set. The action bytes are
 * assembled by hand from helpers that write little-endian integers and length-prefixed action
 * records.
 */
#include "app/panes/flash_movie_rewrite.h"

#include <QByteArray>
#include <cstdint>
#include <initializer_list>

namespace orvessa::app {
namespace {

constexpr std::uint16_t kEndTag = 0;
constexpr std::uint16_t kShowFrameTag = 1;
constexpr std::uint16_t kDoActionTag = 12;
constexpr std::uint16_t kFileAttributesTag = 69;
constexpr std::uint8_t kActionScript3Flag = 0x08;
// The header holds the signature (3 bytes), the version (1) and the file length (4).
constexpr std::size_t kHeaderSize = 8;

enum Action : std::uint8_t {
  kEndActions = 0x00,
  kStop = 0x07,
  kNot = 0x12,
  kPop = 0x17,
  kGetVariable = 0x1C,
  kSetVariable = 0x1D,
  kReturn = 0x3E,
  kAdd2 = 0x47,
  kToNumber = 0x4A,
  kGetMember = 0x4E,
  kCallMethod = 0x52,
  kGotoFrame = 0x81,
  kPush = 0x96,
  kIf = 0x9D,
  kDefineFunction = 0x9B,
  kGotoFrame2 = 0x9F,
};

// Writes the low 16 bits little-endian, as SWF stores its integers; any higher bits are dropped.
void AppendU16(std::string& out, std::size_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void AppendU32(std::string& out, std::size_t value) {
  AppendU16(out, value & 0xFFFF);
  AppendU16(out, (value >> 16) & 0xFFFF);
}

std::uint32_t ReadU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
  return ReadU16(bytes, at) | ReadU16(bytes, at + 2) << 16;
}

// An action with a payload is its code, a 16-bit payload length, then the payload. Only codes from
// 0x80 up carry a payload, which is why the single-byte actions elsewhere are appended as bare
// chars.
std::string ActionRecord(Action code, const std::string& payload) {
  std::string out(1, static_cast<char>(code));
  AppendU16(out, payload.size());
  return out + payload;
}

std::string PushString(std::string_view text) {
  // The first payload byte is the push's value type, and the string that follows is
  // null-terminated.
  return ActionRecord(kPush, std::string(1, '\0') + std::string(text) + '\0');
}

std::string PushNull() {
  return ActionRecord(kPush, std::string(1, '\2'));
}

std::string PushInteger(std::uint32_t value) {
  std::string payload(1, '\7');
  AppendU32(payload, value);
  return ActionRecord(kPush, payload);
}

// Leaves the value of a function parameter on the stack, looked up by its name.
std::string ParameterValue(std::string_view parameter) {
  return PushString(parameter) + static_cast<char>(kGetVariable);
}

// flash.external.ExternalInterface.addCallback(name, null, function (parameters) { body }).
std::string Callback(std::string_view name, std::initializer_list<std::string_view> parameters,
                     const std::string& body) {
  // A DefineFunction with an empty name leaves the function on the stack. Its payload is the name,
  // the parameter count and names, then the body's size, and the body follows right after the
  // record.
  std::string function(1, '\0');
  AppendU16(function, parameters.size());
  for (std::string_view parameter : parameters) function += std::string(parameter) + '\0';
  AppendU16(function, body.size());
  std::string out = ActionRecord(kDefineFunction, function) + body;
  // CallMethod pops the method name, the object and the argument count, then the arguments from
  // the top down. So pushing null, the name and 3 after the function calls addCallback(name, null,
  // function), and Pop drops its result.
  out += PushNull() + PushString(name) + PushInteger(3);
  out += PushString("flash") + static_cast<char>(kGetVariable);
  out += PushString("external") + static_cast<char>(kGetMember);
  out += PushString("ExternalInterface") + static_cast<char>(kGetMember);
  out += PushString("addCallback") + static_cast<char>(kCallMethod);
  return out + static_cast<char>(kPop);
}

std::string SetFlag(std::string_view name, bool on) {
  // Sets the named variable to "1" when on and to "" when off.
  return PushString(name) + PushString(on ? "1" : "") + static_cast<char>(kSetVariable);
}

// Each callback body reads its parameters by name. Get pushes the name's value and then reads the
// variable that value names; go adds 1 to the number, so "2" becomes frame 3 for GotoFrame2.
std::string FirstFrameActions(const MovieStart& start) {
  // The parameters' names are unlikely to shadow a movie variable of the same name.
  const std::string get =
      ParameterValue("orvessa_name") + static_cast<char>(kGetVariable) + static_cast<char>(kReturn);
  // Pushes the target's name, then the new value, and SetVariable pops both.
  const std::string set = ParameterValue("orvessa_name") + ParameterValue("orvessa_value") +
                          static_cast<char>(kSetVariable);
  // The frame arrives as text; as a number from 0 it goes to the frame one further on.
  const std::string go = ParameterValue("orvessa_frame") + static_cast<char>(kToNumber) +
                         PushInteger(1) + static_cast<char>(kAdd2) +
                         ActionRecord(kGotoFrame2, std::string(1, '\0'));
  std::string out = Callback(kGetCallback, {"orvessa_name"}, get);
  out += Callback(kSetCallback, {"orvessa_name", "orvessa_value"}, set);
  out += Callback(kGotoCallback, {"orvessa_frame"}, go);
  out += SetFlag(kStopAtEndVariable, !start.loop);
  // The block already runs in frame 0, so only a later start frame needs a GotoFrame, whose
  // payload is the frame counted from 0.
  if (start.frame > 0) {
    std::string frame;
    AppendU16(frame, static_cast<std::size_t>(start.frame));
    out += ActionRecord(kGotoFrame, frame);
  }
  return out + static_cast<char>(kEndActions);
}

// if (stop_at_end) stop();
std::string LastFrameActions() {
  std::string skip_stop;
  // Not turns the flag into the branch condition: when the flag is not set, If jumps 1 byte
  // forward, over the one-byte Stop.
  AppendU16(skip_stop, 1);
  return PushString(kStopAtEndVariable) + static_cast<char>(kGetVariable) +
         static_cast<char>(kNot) + ActionRecord(kIf, skip_stop) + static_cast<char>(kStop) +
         static_cast<char>(kEndActions);
}

std::string DoActionTag(const std::string& actions) {
  std::string out;
  // This always uses the long tag form: code 12 is shifted past the six length bits, and 0x3F says
  // a 32-bit length follows.
  AppendU16(out, kDoActionTag << 6 | 0x3F);
  AppendU32(out, actions.size());
  return out + actions;
}

// The bytes after the header, inflated when the movie is zlib-compressed.
std::optional<std::string> Body(std::string_view movie) {
  // A movie shorter than a header has no body at all.
  if (movie.size() < kHeaderSize) return std::nullopt;
  const std::string_view signature = movie.substr(0, 3);
  if (signature == "FWS") return std::string(movie.substr(kHeaderSize));
  // Any signature other than FWS and CWS is refused, LZMA's ZWS among them.
  if (signature != "CWS") return std::nullopt;
  // The header's length counts the whole uncompressed file, header included, so the body is that
  // length less eight.
  const std::uint32_t length = ReadU32(movie, 4);
  if (length < kHeaderSize) return std::nullopt;
  QByteArray compressed;
  const std::uint32_t body_length = length - kHeaderSize;
  // qUncompress expects the expected size as a four-byte big-endian prefix before the zlib stream,
  // hence the shifts from 24 down to 0.
  for (int shift : {24, 16, 8, 0}) compressed += static_cast<char>((body_length >> shift) & 0xFF);
  compressed.append(movie.data() + kHeaderSize, static_cast<qsizetype>(movie.size() - kHeaderSize));
  const QByteArray body = qUncompress(compressed);
  // When inflating fails, the result is an empty array, which is taken as damage.
  if (body.isEmpty()) return std::nullopt;
  return body.toStdString();
}

struct ShowFrames {
  std::size_t first = 0, last = 0;  // where the tags begin
};

// The first and last ShowFrame tags; empty for an AVM2 movie, one without frames or damaged tags.
std::optional<ShowFrames> FindShowFrames(std::string_view body) {
  if (body.empty()) return std::nullopt;
  // The frame size is a bit-packed rectangle whose first five bits give the width of each of its
  // four fields. A width of 15 takes 65 bits, which is 9 bytes, so the tags start at byte 13.
  const std::size_t rect_bits = 5 + 4 * (static_cast<std::uint8_t>(body[0]) >> 3);
  std::size_t at = (rect_bits + 7) / 8 + 4;  // frame rate and count follow the frame's size
  std::optional<ShowFrames> found;
  while (at + 2 <= body.size()) {
    const std::size_t tag_start = at;
    const std::uint32_t code_and_length = ReadU16(body, at);
    at += 2;
    std::size_t length = code_and_length & 0x3F;
    // A short length of 0x3F marks a long tag, whose 32-bit length follows the code.
    if (length == 0x3F) {
      if (at + 4 > body.size()) return std::nullopt;
      length = ReadU32(body, at);
      at += 4;
    }
    // This is written as a subtraction so a huge length cannot wrap the sum; at never exceeds the
    // body's size at this point.
    if (length > body.size() - at) return std::nullopt;
    const std::uint32_t code = code_and_length >> 6;
    // An End tag finishes the walk, and a movie with no ShowFrame before it still yields nothing.
    if (code == kEndTag) return found;
    if (code == kShowFrameTag) {
      // first is set once, while last moves on to each later ShowFrame.
      if (!found) found = ShowFrames{tag_start, tag_start};
      found->last = tag_start;
    }
    // A FileAttributes tag with the ActionScript 3 flag marks an AVM2 movie, which is refused.
    if (code == kFileAttributesTag && length > 0 &&
        (static_cast<std::uint8_t>(body[at]) & kActionScript3Flag)) {
      return std::nullopt;
    }
    at += length;
  }
  // The tags ran out before an End tag.
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WithPaneCallbacks(std::string_view movie, const MovieStart& start) {
  const std::optional<std::string> body = Body(movie);
  if (!body) return std::nullopt;
  const std::optional<ShowFrames> frames = FindShowFrames(*body);
  if (!frames) return std::nullopt;
  // The first frame's block comes first where both end the same frame.
  std::string new_body = body->substr(0, frames->first) + DoActionTag(FirstFrameActions(start)) +
                         body->substr(frames->first, frames->last - frames->first) +
                         DoActionTag(LastFrameActions()) + body->substr(frames->last);
  // The result is always an uncompressed FWS movie that keeps the original version byte; movie
  // holds at least eight bytes once Body has succeeded.
  std::string out = "FWS";
  out += movie[3];
  // The length field counts the header as well as the body.
  AppendU32(out, kHeaderSize + new_body.size());
  return out + new_body;
}

}  // namespace orvessa::app
