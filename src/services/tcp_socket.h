#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/unique_fd.h"

namespace orvessa::services {

// A connection that failed, timed out or was cut, with the system's words for it.
class NetworkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A wake-up for every wait of the socket calls below, raised once to end them all.
class StopSignal {
 public:
  StopSignal();
  void Raise();
  int fd() const { return fd_.get(); }

 private:
  UniqueFd fd_;
};

// Connects to `host` (a name or an address) on `port` within `timeout`.
UniqueFd ConnectTcp(const std::string& host, int port, std::chrono::milliseconds timeout,
                    const StopSignal& stop);
// A socket listening on every local interface, IPv6 and IPv4 where the system has both.
UniqueFd ListenTcp(int port);
// The port a listening socket was given (for port 0).
int LocalPort(int socket);

void SendAll(int socket, std::string_view bytes, const StopSignal& stop);
// Sends the rest of the open file `file` through the system's zero-copy path.
void SendFileContents(int socket, int file, const StopSignal& stop);
// Waits up to `idle` for bytes and reads what is there; 0 when the peer closed.
std::size_t ReceiveSome(int socket, char* buffer, std::size_t size, std::chrono::milliseconds idle,
                        const StopSignal& stop);
// Waits until `socket` has a connection to accept or `stop` is raised; false on stop.
bool WaitForConnection(int socket, const StopSignal& stop);

}  // namespace orvessa::services
