/*
 * Runs one listening session at a time on its own thread and passes accepted connections one by
 * one to the handler. Stop does not join. It raises the session's StopSignal, shuts the listener
 * and moves the session to stopped_. The next Start joins those threads that have set `done`; the
 * destructor joins the rest.
 */
#include "services/lan_server.h"

#include <sys/socket.h>

#include <algorithm>

#include "services/debug_log.h"

namespace orvessa::services {

LanServer::LanServer(Handler handler) : handler_(std::move(handler)) {}

LanServer::~LanServer() {
  Stop();
  std::lock_guard lock(mutex_);
  for (const auto& session : stopped_) session->thread.join();
}

void LanServer::Start(int port) {
  std::lock_guard lock(mutex_);
  if (session_) return;
  JoinFinished();
  auto session = std::make_unique<Session>();
  session->listener = ListenTcp(port);
  port_ = LocalPort(session->listener.get());
  // The thread holds a raw pointer to its session. That pointer stays valid because Stop moves the
  // session into stopped_, which drops it only after its thread is joined.
  session->thread = std::thread([this, serving = session.get()] { Serve(*serving); });
  session_ = std::move(session);
}

void LanServer::Stop() {
  std::lock_guard lock(mutex_);
  if (!session_) return;
  session_->stop.Raise();
  // Frees the port now; the descriptor itself goes with the session.
  ::shutdown(session_->listener.get(), SHUT_RDWR);
  stopped_.push_back(std::move(session_));
  port_ = 0;
}

void LanServer::JoinFinished() {
  // Running sessions stay in front; only those past `done` are joined, so a join waits at most for
  // a thread already ending.
  const auto finished = std::stable_partition(stopped_.begin(), stopped_.end(),
                                              [](const auto& session) { return !session->done; });
  for (auto it = finished; it != stopped_.end(); ++it) (*it)->thread.join();
  stopped_.erase(finished, stopped_.end());
}

bool LanServer::Active() const {
  std::lock_guard lock(mutex_);
  return session_ != nullptr;
}

int LanServer::Port() const {
  std::lock_guard lock(mutex_);
  return port_;
}

void LanServer::Serve(Session& session) {
  while (WaitForConnection(session.listener.get(), session.stop)) {
    const UniqueFd connection(
        ::accept4(session.listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!connection) continue;  // the peer gave up before it was accepted
    // A handler's exception is logged and ends only that connection, not the serving loop.
    try {
      handler_(connection.get(), session.stop);
    } catch (const std::exception& error) {
      DebugLine(DebugChannel::kScript, std::string("LAN connection dropped: ") + error.what());
    }
  }
  session.done = true;
}

}  // namespace orvessa::services
