#pragma once

#include <functional>
#include <mutex>
#include <thread>

#include "services/tcp_socket.h"

namespace orvessa::services {

// Listens on every local interface and hands each accepted connection, in the order they came,
// to `handler` on the server's own thread: one connection at a time, so that a file's data is
// taken only after the announcement before it was read.
class LanServer {
 public:
  using Handler = std::function<void(int socket, const StopSignal& stop)>;
  explicit LanServer(Handler handler);
  ~LanServer();
  LanServer(const LanServer&) = delete;
  LanServer& operator=(const LanServer&) = delete;

  // Listening on `port` (0: one the system picks); a server that listens already goes on.
  void Start(int port);
  // Stops listening and cuts the connection being handled.
  void Stop();
  bool Active() const;
  // The port listened on, 0 when inactive.
  int Port() const;

 private:
  void Serve(UniqueFd listener, const StopSignal& stop);

  Handler handler_;
  mutable std::mutex mutex_;
  std::unique_ptr<StopSignal> stop_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace orvessa::services
