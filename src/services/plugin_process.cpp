/*
 * Runs a plug-in library in a helper process and talks to it through a Unix socket pair in
 * plugin_wire frames, with a memfd shared for drawn pixels. Launch creates the socket and memfd,
 * spawns the helper with them at fixed descriptor numbers, then waits for the helper's first
 * reply, which says whether the library loaded. Each Call then trades one request for one reply
 * through Exchange, whose waits check a per-call deadline and the run-ending callback. When either
 * trips, or the helper vanishes, Stop kills and reaps it and sets pid_ to -1, and later calls
 * report kMissing. The destructor first gives the helper a short chance to end on its own.
 */
#include "services/plugin_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "services/debug_log.h"

// Passed to posix_spawn so that the helper inherits the player's environment.
extern char** environ;

namespace orvessa::services {
namespace {

using namespace std::chrono_literals;
using plugin_wire::Outcome;

// Used by PluginCallTimeLimit when the variable is unset or not a positive number.
constexpr std::chrono::milliseconds kDefaultTimeLimit = 3s;
// How late a quit may be noticed during a call.
constexpr std::chrono::milliseconds kQuitCheck = 20ms;
// How long a helper that was told to end may take to run its library's destructors.
constexpr std::chrono::milliseconds kEndGrace = 200ms;

// A copy above the helper's fixed descriptors, so that moving one there clobbers no other.
UniqueFd CopyAboveFixed(int fd) {
  return UniqueFd(::fcntl(fd, F_DUPFD_CLOEXEC, plugin_wire::kPixelsFd + 1));
}

// A killed helper gives "signal: " plus the signal's description; a normal exit gives, for
// example, "exit code 1".
std::string StatusText(int status) {
  if (WIFSIGNALED(status)) return std::string("signal: ") + ::strsignal(WTERMSIG(status));
  return "exit code " + std::to_string(WEXITSTATUS(status));
}

std::string SystemError(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

// The helper's descriptors and signals: only the socket and the pixels are passed on, no signal
// is blocked, and the quit signals end it unless it says otherwise.
int SpawnHelper(pid_t& pid, const std::string& helper, char* const argv[], int socket, int pixels) {
  // Returns posix_spawn's error number, 0 on success. The actions and attributes apply only to the
  // child and are destroyed either way.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, socket, plugin_wire::kSocketFd);
  posix_spawn_file_actions_adddup2(&actions, pixels, plugin_wire::kPixelsFd);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaddset(&defaults, number);
  // The empty mask keeps the helper from inheriting the player's blocked signals. The defaults
  // matter because a signal the player ignores, such as SIGPIPE, would stay ignored across exec.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Without these flags, the mask and the default set above are not applied.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const int error = ::posix_spawn(&pid, helper.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

// "1500" gives 1500 ms; "0", "-5", "3s" or "" fall back to 3 s.
std::chrono::milliseconds PluginCallTimeLimit() {
  if (const char* set = std::getenv("ORVESSA_PLUGIN_TIMEOUT_MS")) {
    char* end = nullptr;
    const long value = std::strtol(set, &end, 10);
    if (end != set && *end == '\0' && value > 0) return std::chrono::milliseconds(value);
  }
  return kDefaultTimeLimit;
}

PluginProcess::Start PluginProcess::Launch(const std::string& helper,
                                           const std::filesystem::path& library,
                                           std::chrono::milliseconds time_limit,
                                           std::function<bool()> run_ending) {
  // ends[0] stays with the player. ends[1] is copied above the fixed descriptors and the original
  // closed; all of these are close-on-exec, so only the dup2 targets reach the helper.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    return {nullptr, SystemError("no socket", errno)};
  }
  UniqueFd mine(ends[0]);
  const UniqueFd theirs = CopyAboveFixed(ends[1]);
  ::close(ends[1]);
  UniqueFd pixels(::memfd_create("orvessa-plugin-pixels", MFD_CLOEXEC));
  const UniqueFd their_pixels = pixels ? CopyAboveFixed(pixels.get()) : UniqueFd();
  if (!theirs || !their_pixels) return {nullptr, SystemError("no descriptors", errno)};

  // argv needs non-const char*, so it points into owned copies. The helper gets the library path
  // and the player's pid.
  std::string program = helper;
  std::string library_path = library.string();
  std::string parent = std::to_string(::getpid());
  char* const argv[] = {program.data(), library_path.data(), parent.data(), nullptr};
  pid_t pid = -1;
  if (const int error = SpawnHelper(pid, helper, argv, theirs.get(), their_pixels.get())) {
    return {nullptr, "no helper process " + helper + ": " + std::strerror(error)};
  }
  ::fcntl(mine.get(), F_SETFL, O_NONBLOCK);
  std::unique_ptr<PluginProcess> process(new PluginProcess(
      pid, std::move(mine), std::move(pixels), library_path, time_limit, std::move(run_ending)));
  // An empty request only receives: this reads the helper's start reply. If none comes, Stop's
  // reason (run ending, timeout or exit status) becomes the error.
  const std::optional<plugin_wire::Reply> loaded = process->Exchange({});
  if (!loaded) return {nullptr, process->Stop()};
  // A missing or failed outcome carries the load error in its text. The helper is stopped, and
  // Stop's reason is dropped in favour of that text.
  if (loaded->outcome != Outcome::kReturned) {
    process->Stop();
    return {nullptr, loaded->text};
  }
  return {std::move(process), {}};
}

PluginProcess::PluginProcess(pid_t pid, UniqueFd socket, UniqueFd pixels, std::string library,
                             std::chrono::milliseconds time_limit, std::function<bool()> run_ending)
    : pid_(pid),
      socket_(std::move(socket)),
      pixels_fd_(std::move(pixels)),
      library_(std::move(library)),
      time_limit_(time_limit),
      run_ending_(std::move(run_ending)) {}

// Unmaps the pixel buffer first. A helper that is already gone needs nothing more.
PluginProcess::~PluginProcess() {
  if (mapping_ != nullptr) ::munmap(mapping_, mapped_bytes_);
  if (!Alive()) return;
  // End of input tells the helper to end; its end of the socket closes when it has.
  ::shutdown(socket_.get(), SHUT_WR);
  // Waits up to kEndGrace for the helper's end to close, which makes the socket readable. Stop
  // then kills it either way.
  pollfd gone{socket_.get(), POLLIN, 0};
  ::poll(&gone, 1, static_cast<int>(kEndGrace.count()));
  Stop();
}

PluginCallResult PluginProcess::Call(const plugin_wire::Request& request) {
  using Status = PluginCallResult::Status;
  // After the helper is gone, calls report kMissing without touching the socket.
  if (!Alive()) return {Status::kMissing, 0, {}};
  const std::optional<plugin_wire::Reply> reply = Exchange(plugin_wire::Encode(request));
  // Any failed exchange, including a reply that does not decode, ends the helper: a half-read
  // frame would leave the next reply out of step.
  if (!reply) {
    const bool abandoned = abandoned_;
    const std::string why = Stop();
    DebugLine(DebugChannel::kLoader, "plug-in library " + library_ + ": " + request.name +
                                         " did not return (" + why + "); its helper is gone");
    // The hook runs only on this path, not when Launch fails or the destructor stops the helper.
    if (on_end_) on_end_();
    return {abandoned ? Status::kAbandoned : Status::kEnded, 0, why};
  }
  // kFailed leaves the switch for the final return, which passes the library's error text.
  switch (reply->outcome) {
    case Outcome::kReturned:
      return {Status::kReturned, reply->number, reply->text};
    case Outcome::kMissing:
      return {Status::kMissing, 0, {}};
    case Outcome::kFailed:
      break;
  }
  return {Status::kFailed, 0, reply->text};
}

// Each exchange gets a fresh deadline and clears both flags, so time_limit_ bounds one send and
// receive together, not the helper's life.
std::optional<plugin_wire::Reply> PluginProcess::Exchange(std::string_view request) {
  deadline_ = std::chrono::steady_clock::now() + time_limit_;
  abandoned_ = timed_out_ = false;
  const auto wait = [this](int fd, short events) { return WaitReady(fd, events); };
  if (!request.empty() && !plugin_wire::SendFrame(socket_.get(), request, wait)) {
    return std::nullopt;
  }
  const std::optional<std::string> frame = plugin_wire::ReceiveFrame(socket_.get(), wait);
  return frame ? plugin_wire::DecodeReply(*frame) : std::nullopt;
}

// Polls in slices of at most kQuitCheck, so run_ending_ is checked at least every 20 ms: with 3000
// ms left it polls 20 ms at a time, with 7 ms left it polls 7 ms. Readiness includes a hangup or
// error, which the caller's next read or send then reports.
bool PluginProcess::WaitReady(int fd, short events) {
  for (;;) {
    if (run_ending_ && run_ending_()) {
      abandoned_ = true;
      return false;
    }
    // ceil makes 0.4 ms left into 1 ms, so a sliver of time still gets one poll instead of an
    // immediate timeout.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
    if (left <= 0ms) {
      timed_out_ = true;
      return false;
    }
    pollfd ready{fd, events, 0};
    const int count = ::poll(&ready, 1, static_cast<int>(std::min(left, kQuitCheck).count()));
    if (count > 0) return true;
    // EINTR loops and re-checks. Any other poll error gives up without setting either flag, so
    // Stop reports the helper's status.
    if (count < 0 && errno != EINTR) return false;
  }
}

// The reason is fixed before the kill: an ending run wins over a timeout, and only when neither
// applies does the exit status from waitpid explain the end.
std::string PluginProcess::Stop() {
  const std::string reason = abandoned_ ? "the run ends"
                             : timed_out_
                                 ? "no answer within " + std::to_string(time_limit_.count()) + " ms"
                                 : std::string();
  // Harmless on a helper that has ended already: it waits to be reaped.
  ::kill(pid_, SIGKILL);
  int status = 0;
  pid_t reaped = -1;
  // Retries on EINTR. If reaping fails otherwise, the message carries no status.
  do {
    reaped = ::waitpid(pid_, &status, 0);
  } while (reaped < 0 && errno == EINTR);
  pid_ = -1;
  if (!reason.empty()) return reason;
  return reaped > 0 ? "its helper ended, " + StatusText(status) : "its helper ended";
}

// Width and height are clamped at zero and multiplied in size_t: 640 x 480 gives 1,228,800 bytes.
// A request that fits the current mapping reuses it, and the span covers only the requested
// pixels.
std::span<std::uint32_t> PluginProcess::Pixels(int width, int height) {
  const std::size_t bytes = static_cast<std::size_t>(std::max(width, 0)) *
                            static_cast<std::size_t>(std::max(height, 0)) * sizeof(std::uint32_t);
  if (bytes > mapped_bytes_) {
    // The buffer only grows: the helper may still map the larger size.
    if (::ftruncate(pixels_fd_.get(), static_cast<off_t>(bytes)) != 0) return {};
    if (mapping_ != nullptr) ::munmap(mapping_, mapped_bytes_);
    mapping_ = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, pixels_fd_.get(), 0);
    mapped_bytes_ = bytes;
    // The old mapping is already unmapped here, so the object falls back to having none.
    if (mapping_ == MAP_FAILED) {
      mapping_ = nullptr;
      mapped_bytes_ = 0;
      return {};
    }
  }
  return {static_cast<std::uint32_t*>(mapping_), bytes / sizeof(std::uint32_t)};
}

}  // namespace orvessa::services
