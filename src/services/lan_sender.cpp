/*
 * Sends the players' messages, each over a new connection: a line ending in CR LF, a file's raw
 * bytes, or the line announcing a file.
 */
#include "services/lan_sender.h"

#include <fcntl.h>

#include <cerrno>

#include "services/file_errors.h"
#include "services/lan_receiver.h"

namespace orvessa::services {

void SendLanLine(const LanPeer& peer, std::string_view line, const StopSignal& stop) {
  const UniqueFd socket = ConnectTcp(peer.host, peer.port, kLanConnectTimeout, stop);
  std::string bytes(line);
  bytes += "\r\n";
  SendAll(socket.get(), bytes, stop);
}

void SendLanFile(const LanPeer& peer, const std::filesystem::path& file,
                 std::string_view shown_path, const StopSignal& stop) {
  // The file is opened before connecting, so one that cannot be read fails before the peer is
  // reached.
  const UniqueFd source(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!source) throw FileOpenError(shown_path, errno);
  const UniqueFd socket = ConnectTcp(peer.host, peer.port, kLanConnectTimeout, stop);
  SendFileContents(socket.get(), source.get(), stop);
}

std::string LanFileAnnouncement(std::string_view windows_path) {
  // Unlike the receiver, this does not cut at "/": "C:\saves\a.dat" gives "$ORVESSA:FILE.a.dat".
  const std::size_t cut = windows_path.find_last_of("\\:");
  const std::string_view name =
      cut == std::string_view::npos ? windows_path : windows_path.substr(cut + 1);
  return std::string(kFileAnnouncement) + std::string(name);
}

}  // namespace orvessa::services
