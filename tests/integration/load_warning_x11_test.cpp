#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "integration/run_lifecycle.h"

namespace orvessa::integration {

namespace fs = std::filesystem;

namespace {

bool OnPath(const std::string& program) {
  return RunProcess("/bin/sh", {"-c", "command -v " + program}).exit_code == 0;
}

// On a virtual X server of its own: starts the player, writes its process id into the file $0
// once the warning's window (captioned after the file, "unplayable") exists, or after 30 s, and
// prints the player's exit code. The server must not reset when a polling xwininfo leaves (see
// the colour-key test).
constexpr const char* kWaitForWarning = R"(
marker=$0
"$@" &
player=$!
for attempt in $(seq 1 600); do
  xwininfo -root -tree 2>/dev/null | grep -q '"unplayable' && break
  sleep 0.05
done
echo "$player" > "$marker.tmp" && mv "$marker.tmp" "$marker"
wait "$player"
echo "exit code $?"
)";

// The player's process id once the script wrote it; 0 after `timeout`.
pid_t WaitForProcessId(const fs::path& marker, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!fs::exists(marker)) {
    if (std::chrono::steady_clock::now() > deadline) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid_t pid = 0;
  std::ifstream(marker) >> pid;
  return pid;
}

using LoadWarningX11Test = RunLifecycleTest;

// On a real display the warning of a presentation that cannot be loaded waits for OK; a quit
// signal must not wait with it.
TEST_F(LoadWarningX11Test, AQuitSignalEndsTheRunWhileTheWarningIsUp) {
  if (!OnPath("xvfb-run") || !OnPath("xwininfo")) {
    GTEST_SKIP() << "needs xvfb-run (package xvfb) and xwininfo (package x11-utils)";
  }
  const fs::path file = folder_.Write("unplayable.exe", "not a presentation\n");
  const struct {
    const char* why;
    int number;
  } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const fs::path marker = folder_.path() / (std::string("player-") + c.why);
    std::map<std::string, std::string> environment = PlayerEnvironment();
    environment["QT_QPA_PLATFORM"] = "xcb";
    environment["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (folder_.path() / "no-bus").string();
    ChildProcess session(
        "/usr/bin/env",
        {"xvfb-run", "-a", "-e", "/dev/stderr", "-s", "-screen 0 640x480x24 -noreset", "/bin/sh",
         "-c", kWaitForWarning, marker.string(), kPlayer, file.string()},
        environment);
    const pid_t player = WaitForProcessId(marker, std::chrono::seconds(60));
    ASSERT_GT(player, 0) << "the player never started";
    EXPECT_FALSE(TempEntries().empty()) << "the run has no folder of its own to remove";

    ::kill(player, c.number);
    auto run = session.WaitFor(5000);
    if (!run) {
      // Ended by force, the player lets the virtual server end too, and the session with it.
      ::kill(player, SIGKILL);
      session.WaitFor(30000);
      ADD_FAILURE() << "the warning still waits for its answer";
      continue;
    }
    EXPECT_NE(run->out.find("exit code 1"), std::string::npos) << run->out << run->err;
    EXPECT_TRUE(TempEntries().empty()) << "left behind: " << TempEntries().front();
  }
}

}  // namespace
}  // namespace orvessa::integration
