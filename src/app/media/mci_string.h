#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvessa::app {

enum class MciVerb : std::uint8_t {
  kOpen,
  kPlay,
  kPause,
  kResume,
  kStop,
  kSeekToStart,
  kClose,
  kCloseAll,
  kOpenDoor,
  kCloseDoor,
};

// One media-control string of the kinds presentations send. Texts are Windows-1256, as written.
struct MciRequest {
  MciVerb verb = MciVerb::kOpen;
  std::string alias{};        // empty for "close all" and the door
  std::string file{};         // open: the Windows path, without its quotes
  std::string device_type{};  // open: empty without "type"; it plays no part
  std::optional<std::int64_t> from_ms{};
  std::optional<std::int64_t> to_ms{};
  bool wait = false;

  bool operator==(const MciRequest&) const = default;
};

// Keywords in any letter case; a word in double quotes may hold blanks. Nothing for a string
// outside these forms:
//   open FILE [type T] alias A     (type and alias in either order)
//   play A [from N] [to M] [wait]  (in any order; N and M whole milliseconds)
//   pause A, resume A, stop A, close A, close all, seek A to start
//   set cdaudio door open, set cdaudio door closed
std::optional<MciRequest> ParseMciString(std::string_view text);

}  // namespace orvessa::app
