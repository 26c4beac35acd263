#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "services/tcp_socket.h"

namespace orvessa::services {

// What one player takes from another: anyone on the network may send, so a line and a file
// have a bound, and a peer that stops sending is dropped after a while.
struct LanLimits {
  std::size_t max_line = std::size_t{64} << 10;
  std::uintmax_t max_file = std::uintmax_t{4} << 30;
  std::chrono::milliseconds idle{30000};

  // The defaults, changed by ORVESSA_LAN_MAX_LINE and ORVESSA_LAN_MAX_FILE (bytes).
  static LanLimits FromEnvironment();
};

// The start of the line that announces a file; the file's name follows it.
inline constexpr std::string_view kFileAnnouncement = "$ORVESSA:FILE.";

// What a received file is called when its announced name leaves nothing (".." or "C:\").
inline constexpr std::string_view kUnnamedLanFile = "unnamed";

// The announced name cut to its last component (after the last "\", "/" or drive ":"): the
// peer is anyone on the network, and scripts build paths from the name. A component of only
// dots and blanks, which Windows would take as a folder step, becomes kUnnamedLanFile.
std::string LanReceivedFileName(std::string_view announced);

// The receiving side of the players' protocol: a connection is either one line (a text message
// or a file's announcement) or, after an announcement, the announced file's data.
class LanReceiver {
 public:
  struct Events {
    // A text message arrived: the line without its line end.
    std::function<void(const std::string& line)> text;
    // The announced file `name` is now in the receive file.
    std::function<void(const std::string& name)> file;
  };

  LanReceiver(std::filesystem::path receive_file, LanLimits limits, Events events);

  // Takes one connection; the events run on this thread before it returns.
  void Handle(int socket, const StopSignal& stop);
  std::string PendingName() const;

 private:
  void ReceiveLine(int socket, const StopSignal& stop);
  void ReceiveFile(int socket, const StopSignal& stop, const std::string& name);
  std::uintmax_t FileBound() const;

  const std::filesystem::path receive_file_;
  const LanLimits limits_;
  const Events events_;
  mutable std::mutex mutex_;
  std::string pending_name_;
};

}  // namespace orvessa::services
