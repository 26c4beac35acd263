/*
 * Draws a thumbnail by forking a child that enters a sandbox and plays the presentation into a
 * pipe, while the parent reads that pipe against a deadline. The parent closes its write end, so
 * the pipe's end marks the child's exit. A timeout or a quit signal kills the child's process
 * group. The picture reaches the output file only after the child exits with 0 and sends a
 * non-empty picture. The private folder's destructor removes it on every path, exceptions
 * included.
 */
#include "app/thumbnail_maker.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/box_rules.h"
#include "app/disc_presentation.h"
#include "app/player_launch.h"
#include "services/debug_log.h"
#include "services/kernel_box.h"
#include "services/unique_fd.h"

namespace orvessa::app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

volatile sig_atomic_t quit_signal = 0;

// The handler only stores the signal number; AwaitChild's loop checks it.
void NoteQuitSignal(int signal) {
  quit_signal = signal;
}

// Made for the run and removed with everything in it, however the child ended.
class PrivateFolder {
 public:
  PrivateFolder() {
    // TMPDIR, when unset or empty, falls back to /tmp; mkdtemp fills in the XXXXXX and makes the
    // folder for this run alone.
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary && *temporary ? temporary : "/tmp") + "/orvessa-thumbnail-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    path_ = pattern;
  }
  ~PrivateFolder() {
    // Errors are ignored, so the destructor never throws.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The child: its drive C: and temporary files in the private folder, the box, then the player.
[[noreturn]] void DrawInBox(const CommandLine& line, const fs::path& file, const fs::path& folder,
                            int picture_fd) {
  // Creation errors are ignored here.
  const fs::path drive_c = folder / "drive_c";
  const fs::path temporary = folder / "tmp";
  std::error_code ignored;
  fs::create_directories(drive_c, ignored);
  fs::create_directories(temporary, ignored);
  ::setenv("ORVESSA_DRIVE_C", drive_c.c_str(), 1);
  ::setenv("TMPDIR", temporary.c_str(), 1);
  ::setenv(services::kSandboxVariable, "1", 1);
  // Made absolute before the box, whose rules are built from the presentation's parent folder.
  const fs::path presentation = fs::absolute(file);
  try {
    services::EnterBox(
        ThumbnailRules(presentation.parent_path(), folder, services::ProcessEnvironment));
  } catch (const services::BoxError& error) {
    // Nothing of the presentation runs here; the box only guards against faults of our own.
    services::DebugLine(services::DebugChannel::kLoader,
                        std::string("the thumbnail is drawn unboxed: ") + error.what());
  }
  // A copy of the command line whose picture goes to the pipe instead of a file.
  CommandLine child = line;
  child.thumbnail->output_fd = picture_fd;
  const int code =
      PlayThroughModule(child, PresentationStart{presentation, {}, false}, std::cout, std::cerr);
  std::cout.flush();
  std::cerr.flush();
  // All streams are flushed by hand because _exit skips the flushing that exit would do.
  std::fflush(nullptr);
  ::_exit(code);
}

struct ChildEnd {
  bool in_time = false;
  int status = 0;
  std::string picture;
};

// Reads the picture until the child ends (the end of the pipe, which only the child holds), the
// time is up or a quit signal comes; a child still running then is killed.
ChildEnd AwaitChild(pid_t child, int picture_fd, Clock::time_point deadline) {
  ChildEnd end;
  bool ended = false;
  // Each round polls only for what is left of the deadline.
  while (!ended && !quit_signal) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd watched{picture_fd, POLLIN, 0};
    // A timeout (0) or a poll cut short by a signal (-1) loops back to check the deadline and the
    // quit flag.
    if (::poll(&watched, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[65536];
    const ssize_t got = ::read(picture_fd, buffer, sizeof buffer);
    if (got > 0) {
      end.picture.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      ended = true;
    }
  }
  // The group is killed, and also the child itself, in case its own setpgid has not taken effect
  // yet.
  if (!ended) {
    ::kill(-child, SIGKILL);
    ::kill(child, SIGKILL);
  }
  // The child is always reaped, retrying on EINTR.
  while (::waitpid(child, &end.status, 0) < 0 && errno == EINTR) {
  }
  // in_time means only that the pipe ended in time; the exit status is judged by the caller.
  end.in_time = ended;
  return end;
}

bool WritePicture(const std::string& file, const std::string& picture, std::ostream& err) {
  const services::UniqueFd out(
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  bool written = static_cast<bool>(out);
  for (std::size_t done = 0; written && done < picture.size();) {
    const ssize_t wrote = ::write(out.get(), picture.data() + done, picture.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as failure, so the loop cannot spin.
    written = wrote > 0;
    if (written) done += static_cast<std::size_t>(wrote);
  }
  if (!written) {
    err << "orvessa: --thumbnail: cannot write " << file << '\n';
    // A file that was opened but only partly written is deleted.
    if (out) ::unlink(file.c_str());
  }
  return written;
}

}  // namespace

int MakeThumbnail(const CommandLine& line, std::ostream&, std::ostream& err) {
  // Requires line.file and line.thumbnail to be set.
  const fs::path file = *line.file;
  // File managers ask about every file they show: the others end at once.
  if (!IsPresentationFile(file)) return 1;
  // The deadline is fixed before the folder is made and the fork, so those count against the
  // limit.
  const auto deadline = Clock::now() + std::chrono::milliseconds(line.thumbnail->time_limit_ms);
  try {
    const PrivateFolder folder;
    int fds[2];
    // O_CLOEXEC closes both ends in any program a process here goes on to execute.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
    services::UniqueFd picture_in(fds[0]);
    services::UniqueFd picture_out(fds[1]);
    struct sigaction quit {};
    quit.sa_handler = NoteQuitSignal;
    // The handlers are set before the fork with sa_flags 0, so without SA_RESTART and a signal
    // interrupts poll.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaction(signal, &quit, nullptr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot fork");
    if (child == 0) {
      // The child goes back to the default actions so that a quit signal ends it.
      for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(signal, SIG_DFL);
      ::setpgid(0, 0);
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      // The parent may have died before PR_SET_PDEATHSIG took effect; the child then sees another
      // parent and leaves.
      if (::getppid() != parent) ::_exit(1);
      picture_in.Reset();
      DrawInBox(line, file, folder.Path(), picture_out.get());
    }
    ::setpgid(child, child);
    // The parent drops its write end, so end of file comes only when the child's end closes.
    picture_out.Reset();
    const ChildEnd end = AwaitChild(child, picture_in.get(), deadline);
    if (!end.in_time) {
      // A quit signal ends the run with 1 and prints nothing.
      if (!quit_signal) {
        err << "orvessa: --thumbnail: no picture within " << line.thumbnail->time_limit_ms
            << " ms\n";
      }
      return 1;
    }
    // A nonzero exit, a death by signal or an empty picture all give 1 and write nothing.
    if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0 || end.picture.empty()) return 1;
    return WritePicture(line.thumbnail->file, end.picture, err) ? 0 : 1;
  } catch (const std::exception& error) {
    err << "orvessa: --thumbnail: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace orvessa::app
