#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace orvessa::app {

// Turns SIGINT and SIGTERM into a call on the main thread: the signal handler only writes a
// byte into a socket pair, whose other end the event loop watches. One instance at a time.
class SignalQuit {
 public:
  explicit SignalQuit(std::function<void()> on_signal);
  ~SignalQuit();
  SignalQuit(const SignalQuit&) = delete;
  SignalQuit& operator=(const SignalQuit&) = delete;

 private:
  void Drain();

  int sockets_[2] = {-1, -1};
  std::function<void()> on_signal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orvessa::app
