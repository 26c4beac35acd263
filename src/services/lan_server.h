#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
  // Stops listening at once and cuts the connection being read. It does not wait for the
  // handler, which may itself be waiting for the caller (a receive script that stops the
  // server); the port is free again when this returns.
  void Stop();
  bool Active() const;
  // The port listened on, 0 when inactive.
  int Port() const;

 private:
  struct Session {
    UniqueFd listener;
    StopSignal stop;
    std::atomic<bool> done{false};
    std::thread thread;
  };

  void Serve(Session& session);
  void JoinFinished();

  Handler handler_;
  mutable std::mutex mutex_;
  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<Session>> stopped_;  // ending, joined once done
  int port_ = 0;
};

}  // namespace orvessa::services
