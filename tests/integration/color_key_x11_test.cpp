#include <gtest/gtest.h>

#include <string>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

bool OnPath(const std::string& program) {
  return RunProcess("/bin/sh", {"-c", "command -v " + program}).exit_code == 0;
}

// The player on a virtual X server of its own; once the page's window is up, xwininfo prints
// the window's shape. The player's exit code is the script's. The server must not reset when
// its last client leaves: each xwininfo that finds no window yet is that client, and the
// player's connection fails if it comes during the reset.
constexpr const char* kShowShape = R"(
"$0" "$@" &
player=$!
for attempt in $(seq 1 100); do
  xwininfo -name Keyed > /dev/null 2>&1 && break
  sleep 0.1
done
# The window is shaped as it is shown; give the shaping a moment to reach the server.
sleep 0.5
xwininfo -shape -name Keyed
wait "$player"
)";

using ColorKeyX11Test = PlayerTest;

TEST_F(ColorKeyX11Test, TheWindowKeepsOnlyWhatIsNotInTheKeyColour) {
  if (!OnPath("xvfb-run") || !OnPath("xwininfo")) {
    GTEST_SKIP() << "needs xvfb-run (package xvfb) and xwininfo (package x11-utils)";
  }
  struct Case {
    const char* why;
    bool keyed;
    const char* expected_shape;  // as xwininfo tells it, in window coordinates
  } cases[] = {
      {"keyed: only the red square is left", true, "Window shape extents:  60x40+50+20"},
      {"not keyed: the whole page", false, "No window shape defined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Json page = PageJson("Keyed", 200, 100, "00FF00");
    page["window"]["frame"] = 3;  // no frame, so that the window is the page
    page["window"]["color_keying"] = c.keyed;
    page["window"]["key_color"] = "00FF00";
    page["objects"] = Json::array({ShapeJson("spot", 1, 50, 20, 60, 40, "FF0000", "FF0000")});
    const auto file = Pack(ProjectJson({page}));

    std::map<std::string, std::string> environment = PlayerEnvironment();
    environment["QT_QPA_PLATFORM"] = "xcb";
    // No session bus to find: otherwise the bus library forks to start one for this server, and
    // under the sanitizers the forked child can hang on a lock another thread held.
    environment["DBUS_SESSION_BUS_ADDRESS"] =
        "unix:path=" + (file.parent_path() / "no-bus").string();
    const ProcessResult run =
        RunProcess("/usr/bin/env",
                   {"xvfb-run", "-a", "-e", "/dev/stderr", "-s", "-screen 0 640x480x24 -noreset",
                    "/bin/sh", "-c", kShowShape, kPlayer, "--quit-after", "3000", file.string()},
                   environment);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find(c.expected_shape), std::string::npos) << run.out << run.err;
  }
}

}  // namespace
}  // namespace orvessa::integration
