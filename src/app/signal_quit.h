#pragma once

#include <csignal>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace orvessa::app {

// Turns SIGINT, SIGTERM, SIGHUP and SIGQUIT into a call of `on_signal` on a watcher thread of its
// own, so that the call comes even while the main thread is busy in a script: the handler only
// writes a byte into a pipe, which the watcher reads. A signal that was ignored when the player
// started (nohup, a background job of a script) stays ignored. One instance at a time.
class SignalQuit {
 public:
  explicit SignalQuit(std::function<void()> on_signal);
  // The signals' former actions come back before the watcher stops.
  ~SignalQuit();
  SignalQuit(const SignalQuit&) = delete;
  SignalQuit& operator=(const SignalQuit&) = delete;

 private:
  void Watch();

  int pipe_[2] = {-1, -1};
  std::vector<std::pair<int, struct sigaction>> former_actions_;
  std::function<void()> on_signal_;
  std::thread watcher_;
};

}  // namespace orvessa::app
