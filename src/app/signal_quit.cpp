#include "app/signal_quit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "services/debug_log.h"

namespace orvessa::app {
namespace {

constexpr char kSignalByte = 1;
constexpr char kStopByte = 0;
constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile std::sig_atomic_t signal_pipe = -1;

extern "C" void WriteSignalByte(int) {
  const int saved_errno = errno;
  // Nothing else is safe in a signal handler; a full pipe already holds a pending quit.
  [[maybe_unused]] const auto written = ::write(signal_pipe, &kSignalByte, 1);
  errno = saved_errno;
}

}  // namespace

SignalQuit::SignalQuit(std::function<void()> on_signal) : on_signal_(std::move(on_signal)) {
  if (::pipe2(pipe_, O_CLOEXEC) != 0 || ::fcntl(pipe_[1], F_SETFL, O_NONBLOCK) != 0) {
    services::DebugLine(services::DebugChannel::kLoader,
                        "no signal pipe: a signal ends the player at once");
    return;
  }
  watcher_ = std::thread([this] { Watch(); });
  signal_pipe = pipe_[1];

  struct sigaction action {};
  action.sa_handler = WriteSignalByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kQuitSignals) {
    struct sigaction former {};
    if (sigaction(number, nullptr, &former) != 0 || former.sa_handler == SIG_IGN) continue;
    if (sigaction(number, &action, nullptr) == 0) former_actions_.emplace_back(number, former);
  }
}

SignalQuit::~SignalQuit() {
  if (!watcher_.joinable()) return;
  for (const auto& [number, former] : former_actions_) sigaction(number, &former, nullptr);
  signal_pipe = -1;
  // The watcher empties the pipe, so the stop byte finds room at the latest on a second try.
  while (::write(pipe_[1], &kStopByte, 1) != 1) std::this_thread::yield();
  watcher_.join();
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void SignalQuit::Watch() {
  for (;;) {
    char byte = kSignalByte;
    const ssize_t count = ::read(pipe_[0], &byte, 1);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0 || byte == kStopByte) return;
    on_signal_();
  }
}

}  // namespace orvessa::app
