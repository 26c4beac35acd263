#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The messages between the player and the helper process that runs a plug-in library: each a
// length-prefixed frame on a stream socket. The helper answers its start with a Reply (the
// library loaded, or why not), then every Request with one Reply, in order.
namespace orvessa::services::plugin_wire {

// The helper's end of the socket and the shared pixel buffer (a memfd), as it finds them.
constexpr int kSocketFd = 3;
constexpr int kPixelsFd = 4;

// The exports' C signatures, as orvessa/plugin.h declares them.
enum class CallKind : std::uint8_t {
  kVoid,        // Show and actions
  kWindow,      // SetParentWindow(number)
  kNumber,      // SetData(number)
  kText,        // SetPath(text), SetFile(text)
  kDrawPixels,  // Draw with the shared buffer, width * 4 bytes a row
  kDrawSize,    // Draw(NULL, ...)
  kGetNumber,   // GetData
  kGetText,     // GetFile
};

struct Request {
  CallKind kind = CallKind::kVoid;
  std::string name{};  // the export
  std::int64_t number = 0;
  std::string text{};
  std::int32_t width = 0;
  std::int32_t height = 0;

  bool operator==(const Request&) const = default;
};

enum class Outcome : std::uint8_t {
  kReturned,
  kMissing,  // no export of that name
  kFailed,   // `text` says why: a C++ exception, or the library would not load
};

struct Reply {
  Outcome outcome = Outcome::kReturned;
  std::int64_t number = 0;
  std::string text{};

  bool operator==(const Reply&) const = default;
};

std::string Encode(const Request& request);
std::string Encode(const Reply& reply);
// Nothing for bytes that are not a whole message of that kind.
std::optional<Request> DecodeRequest(std::string_view bytes);
std::optional<Reply> DecodeReply(std::string_view bytes);

// Waits until `fd` is ready for `events` (poll's); false gives up the transfer. Only consulted
// when a non-blocking descriptor would block.
using WaitReady = std::function<bool(int fd, short events)>;

// One frame each way; false or nothing when the peer is gone, the frame is too long or `wait`
// gave up.
bool SendFrame(int fd, std::string_view payload, const WaitReady& wait);
std::optional<std::string> ReceiveFrame(int fd, const WaitReady& wait);

}  // namespace orvessa::services::plugin_wire
