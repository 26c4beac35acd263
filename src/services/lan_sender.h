#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "services/tcp_socket.h"

namespace orvessa::services {

// Where the players' messages go: one connection per message, closed by the sender.
struct LanPeer {
  std::string host;
  int port = 0;
};

inline constexpr std::chrono::milliseconds kLanConnectTimeout{5000};

// The line and its CR LF.
void SendLanLine(const LanPeer& peer, std::string_view line, const StopSignal& stop);
// The file's bytes, from the first to the last; the end of the data is the closing. A file that
// does not open is named as `shown_path`.
void SendLanFile(const LanPeer& peer, const std::filesystem::path& file,
                 std::string_view shown_path, const StopSignal& stop);
// The announcement line of a file: its name after the last "\" or ":" of its Windows path.
std::string LanFileAnnouncement(std::string_view windows_path);

}  // namespace orvessa::services
