/*
 * Assembles an uncompressed SWF movie from an SwfScript. Variable assignments, FSCommand GetURL
 * actions and ExternalInterface calls are encoded as AVM1 action records and gathered into one
 * DoAction tag in the first frame, followed by a DoAction and ShowFrame pair for each extra frame.
 * Tag and ActionRecord produce length-prefixed records, and FrameRect bit-packs the stage size.
 * SwfMovie then puts the FWS header in front with the total file length.
 */
#include "media_fixtures/swf_fixture.h"

#include <cstdint>

#include "media_fixtures/riff.h"

namespace orvessa::media_fixtures {
namespace {

// SWF coordinates are in twips; 200 pixels become 4000.
constexpr int kTwipsPerPixel = 20;

enum TagCode : std::uint16_t {
  kEnd = 0,
  kShowFrame = 1,
  kSetBackgroundColor = 9,
  kDoAction = 12,
  kFileAttributes = 69,
};

enum Action : std::uint8_t {
  kEndActions = 0x00,
  kStop = 0x07,
  kPop = 0x17,
  kGetVariable = 0x1C,
  kSetVariable = 0x1D,
  kGetMember = 0x4E,
  kCallMethod = 0x52,
  kGetUrl = 0x83,
  kPush = 0x96,
};

std::string Tag(TagCode code, const std::string& body) {
  std::string out;
  // A short tag header keeps the code in its top 10 bits and the length in its low 6; length 0x3F
  // marks a long header with a 32-bit length after it, so bodies of 63 bytes or more take the long
  // form.
  if (body.size() < 0x3F) {
    AppendU16(out, (code << 6) | static_cast<std::uint32_t>(body.size()));
  } else {
    AppendU16(out, (code << 6) | 0x3F);
    AppendU32(out, static_cast<std::uint32_t>(body.size()));
  }
  return out + body;
}

// A RECT of 0, width, 0, height in twips, bit-packed with 15 bits a field.
std::string FrameRect(int width, int height) {
  constexpr int kBits = 15;
  const std::uint32_t fields[] = {0, static_cast<std::uint32_t>(width * kTwipsPerPixel), 0,
                                  static_cast<std::uint32_t>(height * kTwipsPerPixel)};
  std::vector<bool> bits;
  // The first 5 bits give the field width 15, then four 15-bit fields follow: 65 bits, padded to 9
  // bytes.
  for (int i = 4; i >= 0; --i) bits.push_back((kBits >> i) & 1);
  for (std::uint32_t field : fields) {
    for (int i = kBits - 1; i >= 0; --i) bits.push_back((field >> i) & 1);
  }
  std::string out((bits.size() + 7) / 8, '\0');
  for (std::size_t i = 0; i < bits.size(); ++i) {
    // Bits are packed most significant first, and the unused trailing bits of the last byte stay
    // zero.
    if (bits[i]) out[i / 8] = static_cast<char>(out[i / 8] | (0x80 >> (i % 8)));
  }
  return out;
}

std::string ActionRecord(Action code, const std::string& payload) {
  std::string out(1, static_cast<char>(code));
  // Only actions with a payload get this 16-bit length; single-byte actions such as GetVariable
  // and Pop are appended as bare bytes elsewhere.
  AppendU16(out, static_cast<std::uint32_t>(payload.size()));
  return out + payload;
}

std::string PushString(const std::string& text) {
  // Push type 0 is a null-terminated string.
  return ActionRecord(kPush, std::string(1, '\0') + text + '\0');
}

std::string PushInteger(std::uint32_t value) {
  // Push type 7 is a 32-bit integer, written little-endian.
  std::string payload(1, '\7');
  AppendU32(payload, value);
  return ActionRecord(kPush, payload);
}

std::string FsCommandActions(const SwfScript::FsCommand& fs) {
  // GetURL carries a null-terminated URL and then a null-terminated target; the args go in the
  // target.
  return ActionRecord(kGetUrl, "FSCommand:" + fs.command + '\0' + fs.args + '\0');
}

// Arguments go on the stack last first, then their count, the object and the method's name.
std::string ExternalCallActions(const SwfScript::ExternalCall& call) {
  std::string out;
  for (auto it = call.arguments.rbegin(); it != call.arguments.rend(); ++it) {
    out += PushString(*it);
  }
  out += PushString(call.function);
  // The count includes the function name, which is itself an argument of ExternalInterface.call;
  // call("f", {"a", "b"}) pushes "b", "a", "f", then 3.
  out += PushInteger(static_cast<std::uint32_t>(call.arguments.size() + 1));
  out += PushString("flash") + static_cast<char>(kGetVariable);
  out += PushString("external") + static_cast<char>(kGetMember);
  out += PushString("ExternalInterface") + static_cast<char>(kGetMember);
  out += PushString("call") + static_cast<char>(kCallMethod);
  // CallMethod leaves the call's result on the stack, and Pop discards it.
  return out + static_cast<char>(kPop);
}

}  // namespace

std::string SwfMovie(const SwfScript& script, bool actionscript3) {
  std::string actions;
  for (const auto& variable : script.variables) {
    actions += PushString(variable.name) + PushString(variable.value);
    actions += static_cast<char>(kSetVariable);
  }
  for (const auto& fs : script.fs_commands) actions += FsCommandActions(fs);
  for (const auto& call : script.external_calls) actions += ExternalCallActions(call);
  // When stops is set, each frame's action block ends with Stop just before the end marker.
  const std::string stop = script.stops ? std::string(1, static_cast<char>(kStop)) : "";

  std::string body = FrameRect(200, 100);
  // 12 << 8 is 12.0 in 8.8 fixed point.
  AppendU16(body, 12 << 8);  // frames per second, 8.8 fixed point
  AppendU16(body, static_cast<std::uint32_t>(1 + script.more_frames));
  // Flag byte 0x08 in FileAttributes declares ActionScript 3.
  if (actionscript3) body += Tag(kFileAttributes, std::string("\x08\0\0\0", 4));
  body += Tag(kSetBackgroundColor, std::string("\xFF\xFF\xFF", 3));
  body += Tag(kDoAction, actions + stop + static_cast<char>(kEndActions));
  body += Tag(kShowFrame, {});
  // Frames are numbered from 1, so the extra frames report 2 up to 1 + more_frames.
  for (int frame = 2; frame <= 1 + script.more_frames; ++frame) {
    body += Tag(kDoAction, FsCommandActions({"frame", std::to_string(frame)}) + stop +
                               static_cast<char>(kEndActions));
    body += Tag(kShowFrame, {});
  }
  body += Tag(kEnd, {});

  std::string movie = "FWS";
  movie += '\x08';
  // The length counts the whole file, including the 8-byte header.
  AppendU32(movie, static_cast<std::uint32_t>(8 + body.size()));
  return movie + body;
}

}  // namespace orvessa::media_fixtures
