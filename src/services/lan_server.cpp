#include "services/lan_server.h"

#include <sys/socket.h>

#include <cerrno>

#include "services/debug_log.h"

namespace orvessa::services {

LanServer::LanServer(Handler handler) : handler_(std::move(handler)) {}

LanServer::~LanServer() {
  Stop();
}

void LanServer::Start(int port) {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) return;
  UniqueFd listener = ListenTcp(port);
  port_ = LocalPort(listener.get());
  stop_ = std::make_unique<StopSignal>();
  thread_ = std::thread([this, listener = std::move(listener), stop = stop_.get()]() mutable {
    Serve(std::move(listener), *stop);
  });
}

void LanServer::Stop() {
  std::lock_guard lock(mutex_);
  if (!thread_.joinable()) return;
  stop_->Raise();
  thread_.join();
  stop_.reset();
  port_ = 0;
}

bool LanServer::Active() const {
  std::lock_guard lock(mutex_);
  return thread_.joinable();
}

int LanServer::Port() const {
  std::lock_guard lock(mutex_);
  return port_;
}

void LanServer::Serve(UniqueFd listener, const StopSignal& stop) {
  while (WaitForConnection(listener.get(), stop)) {
    const UniqueFd connection(
        ::accept4(listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!connection) continue;  // the peer gave up before it was accepted
    try {
      handler_(connection.get(), stop);
    } catch (const std::exception& error) {
      DebugLine(DebugChannel::kScript, std::string("LAN connection dropped: ") + error.what());
    }
  }
}

}  // namespace orvessa::services
