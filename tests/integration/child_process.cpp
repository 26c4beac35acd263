/*
 * Runs a program as a child through posix_spawn, with stdin from /dev/null, stdout and stderr on
 * two pipes, and the caller's environment with the overrides applied. WaitFor first drains both
 * pipes with poll until both close or the deadline passes, and only then reaps the child with
 * waitpid. A child blocked writing to a full pipe therefore cannot stall the wait. The result is
 * cached in ended_, after which Signal does nothing and WaitFor returns the same result.
 * RunProcess kills an overrunning child and notes the kill in its stderr text.
 */
#include "integration/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

// posix_spawn is passed this environment as the base that MergedEnvironment copies from.
extern char** environ;

namespace orvessa::integration {
namespace {

// An entry is dropped when the text before its first '=' is an override's name; each override is
// then appended. For example, PATH=/bin with the override PATH=/x leaves only PATH=/x.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& overrides) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (!overrides.contains(text.substr(0, text.find('=')))) merged.push_back(text);
  }
  for (const auto& [name, value] : overrides) merged.push_back(name + "=" + value);
  return merged;
}

// The pointers refer into the strings' buffers and end with the null that argv and envp need. The
// strings must stay alive and unchanged while the pointers are used.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A test run in the background of a shell or under nohup would hand its ignored signals on.
void DefaultQuitSignals(posix_spawnattr_t& attributes) {
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, number);
  sigset_t none;
  sigemptyset(&none);
  // Without the flags set below, posix_spawn would ignore both the default set and the empty mask.
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& environment) {
  int out_pipe[2];
  int err_pipe[2];
  // O_CLOEXEC keeps these ends out of other children. The dup2 copies on fds 1 and 2 lose the
  // flag, so the child keeps only those.
  if (::pipe2(out_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (::pipe2(err_pipe, O_CLOEXEC) != 0) {
    ::close(out_pipe[0]);
    ::close(out_pipe[1]);
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  DefaultQuitSignals(attributes);

  std::vector<std::string> argv_texts = {program};
  argv_texts.insert(argv_texts.end(), args.begin(), args.end());
  std::vector<std::string> env_texts = MergedEnvironment(environment);
  std::vector<char*> argv = Pointers(argv_texts);
  std::vector<char*> envp = Pointers(env_texts);
  const int spawned =
      posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  // The write ends were closed just above, so reads see end of file once the child's copies close;
  // otherwise DrainUntil would wait forever.
  outputs_[0] = out_pipe[0];
  outputs_[1] = err_pipe[0];
  // The destructor does not run when a constructor throws, so the read ends are closed here.
  if (spawned != 0) {
    ::close(outputs_[0]);
    ::close(outputs_[1]);
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
  }
}

ChildProcess::~ChildProcess() {
  // A child still running is killed and reaped, so no unreaped process outlives the object.
  if (!ended_) {
    Signal(SIGKILL);
    WaitFor(-1);
  }
  for (const int fd : outputs_) {
    if (fd >= 0) ::close(fd);
  }
}

void ChildProcess::Signal(int number) const {
  if (!ended_) ::kill(pid_, number);
}

// Reads both outputs until they close or the time passes (never, when negative); false then.
bool ChildProcess::DrainUntil(int timeout_ms) {
  // A negative timeout gives a deadline in the past, but the deadline is read only when timeout_ms
  // is zero or more.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  std::string* sinks[2] = {&result_.out, &result_.err};
  while (outputs_[0] >= 0 || outputs_[1] >= 0) {
    // A wait of -1 makes poll wait without limit.
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      wait_ms = static_cast<int>(left.count());
    }
    // A closed stream keeps fd -1 here, and poll skips negative descriptors.
    pollfd fds[2] = {{outputs_[0], POLLIN, 0}, {outputs_[1], POLLIN, 0}};
    if (::poll(fds, 2, wait_ms) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    for (int i = 0; i < 2; ++i) {
      // A hangup also sets revents, so it reaches read, which returns 0 and closes that stream.
      if (outputs_[i] < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t count = ::read(outputs_[i], buffer, sizeof buffer);
      if (count > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        ::close(outputs_[i]);
        // Both end of file and a read error other than EINTR end the stream.
        outputs_[i] = -1;
      }
    }
  }
  return true;
}

std::optional<ProcessResult> ChildProcess::WaitFor(int timeout_ms) {
  // The child is reaped only once, and later calls get the stored result.
  if (ended_) return ended_;
  if (!DrainUntil(timeout_ms)) return std::nullopt;
  int status = 0;
  // waitpid is retried when a signal interrupts it.
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by SIGKILL (9) reports 137.
  result_.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  ended_ = result_;
  return ended_;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& environment, int timeout_ms) {
  ChildProcess child(program, args, environment);
  if (auto result = child.WaitFor(timeout_ms)) return *result;
  // The child has overrun, so it is killed and then waited for without limit so that it is reaped.
  child.Signal(SIGKILL);
  ProcessResult result = *child.WaitFor(-1);
  result.err += "\n[killed after " + std::to_string(timeout_ms) + " ms]";
  return result;
}

}  // namespace orvessa::integration
