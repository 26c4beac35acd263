/*
 * Tests the process sandbox. RefuseInternetSockets must make IPv4 and IPv6 socket creation fail
 * with EACCES while local sockets still open, and EnterBox must leave only the reads, read-write
 * access and devices its rules name. Each check runs in a forked child, because a box stays on the
 * process that enters it.
 */
#include "services/kernel_box.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

namespace fs = std::filesystem;

// Runs `check` in a child, which a box would hold for good; its exit code is the number of the
// first expectation that failed, 0 when all held.
int InChild(const std::function<int()>& check) {
  // _exit skips the exit handlers and static destructors the child inherited from the test
  // process.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(check());
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal gives 100 plus the signal number, above any step number a check
  // returns.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// True only for a refusal with EACCES; a descriptor that did open is closed so it does not leak.
bool Refused(int fd_or_error) {
  if (fd_or_error >= 0) ::close(fd_or_error);
  return fd_or_error < 0 && errno == EACCES;
}

TEST(KernelBox, TheSocketFilterRefusesTheInternetAndNothingElse) {
  // The box's network wall on kernels without Landlock's TCP rules.
  EXPECT_EQ(InChild([] {
              RefuseInternetSockets();
              if (!Refused(::socket(AF_INET, SOCK_STREAM, 0))) return 1;
              if (!Refused(::socket(AF_INET6, SOCK_DGRAM, 0))) return 2;
              const int local = ::socket(AF_UNIX, SOCK_STREAM, 0);
              if (local < 0) return 3;
              ::close(local);
              return 0;
            }),
            0);
}

TEST(KernelBox, FilesOutsideTheRulesAreRefusedByTheKernel) {
  if (LandlockAbi() < 1) GTEST_SKIP() << "this kernel has no Landlock";
  TempFolder folder;
  const fs::path readable = folder.Write("readable/in.txt", "in");
  const fs::path writable = folder.path() / "writable";
  const fs::path elsewhere = folder.Write("elsewhere/secret.txt", "secret");
  fs::create_directories(writable);
  EXPECT_EQ(
      InChild([&] {
        BoxRules rules;
        rules.read = {readable.parent_path()};
        rules.read_write = {writable};
        rules.devices = {"/dev/null"};
        // A rule for a path that does not exist is added to show that EnterBox skips it rather
        // than failing.
        rules.read.push_back(folder.path() / "not-there");  // left out, no failure
        EnterBox(rules);
        if (::open(readable.c_str(), O_RDONLY) < 0) return 1;
        if (!Refused(::open(readable.c_str(), O_WRONLY))) return 2;
        if (!Refused(::open(elsewhere.c_str(), O_RDONLY))) return 3;
        // Creating and then unlinking a file shows that read_write covers making and removing
        // entries.
        if (::open((writable / "new.txt").c_str(), O_WRONLY | O_CREAT, 0600) < 0) return 4;
        if (::unlink((writable / "new.txt").c_str()) != 0) return 5;
        if (!Refused(::open((elsewhere.parent_path() / "x").c_str(), O_WRONLY | O_CREAT, 0600))) {
          return 6;
        }
        if (::open("/dev/null", O_WRONLY) < 0) return 7;
        return 0;
      }),
      0);
}

}  // namespace
}  // namespace orvessa::services
