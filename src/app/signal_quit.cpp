#include "app/signal_quit.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include "services/debug_log.h"

namespace orvessa::app {
namespace {

volatile std::sig_atomic_t signal_socket = -1;

extern "C" void WriteSignalByte(int) {
  const char byte = 1;
  // Nothing else is safe in a signal handler; a full socket already holds a pending quit.
  [[maybe_unused]] const auto written = ::write(signal_socket, &byte, 1);
}

constexpr int kQuitSignals[] = {SIGINT, SIGTERM};

}  // namespace

SignalQuit::SignalQuit(std::function<void()> on_signal) : on_signal_(std::move(on_signal)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_) != 0) {
    services::DebugLine("loader", "no socket pair: SIGINT and SIGTERM end the player at once");
    return;
  }
  signal_socket = sockets_[0];
  notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { Drain(); });

  struct sigaction action {};
  action.sa_handler = WriteSignalByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kQuitSignals) sigaction(number, &action, nullptr);
}

SignalQuit::~SignalQuit() {
  if (sockets_[0] < 0) return;
  for (const int number : kQuitSignals) std::signal(number, SIG_DFL);
  signal_socket = -1;
  notifier_.reset();
  ::close(sockets_[0]);
  ::close(sockets_[1]);
}

void SignalQuit::Drain() {
  char bytes[16];
  while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
  }
  on_signal_();
}

}  // namespace orvessa::app
