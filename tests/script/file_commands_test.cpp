/*
 * Tests the script commands that touch files, the clipboard and pauses by running single lines
 * against a TestHost whose D: drive maps to host paths. Read goes through the same mapping, so
 * each check sees what a script would see at that drive path. The last test runs a pause on its
 * own thread and checks that a terminate request, made before or during the pause, ends it and
 * stops the next line.
 */
#include "script/file_commands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

#include "script/commands.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "script/statements.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

class FileCommandsTest : public ::testing::Test {
 protected:
  // Runs one line with an empty ScriptTarget; errors reach the test, which the failure checks rely
  // on.
  void Do(const std::string& line) { DoAction(runtime, ScriptTarget{}, line, 0); }
  std::filesystem::path OnD(const std::string& name) { return host.paths().ToHost("D:\\" + name); }
  // Binary mode keeps line endings as written, and a missing file gives the empty text.
  std::string Read(const std::string& name) {
    std::ifstream in(OnD(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  TestHost host;
  Runtime runtime{host};
};

TEST_F(FileCommandsTest, WriteTextFileCreatesOrReplacesTheFile) {
  host.WriteOnD("out.txt", "old and longer");
  Do("41(\"D:\\out.txt\",\"a\" + \"b\")");
  EXPECT_EQ(Read("out.txt"), "ab");
  // No file with the partial suffix may remain beside the target once the write is done.
  EXPECT_FALSE(std::filesystem::exists(OnD("out.txt.orvessa-partial")));
  try {
    Do("41(\"D:\\missing\\out.txt\",\"x\")");
    FAIL() << "no error";
  } catch (const std::exception& error) {
    // rfind at position 0 checks only that the message starts with this text, so any detail after
    // it is allowed.
    EXPECT_EQ(std::string(error.what()).rfind("Cannot create file \"D:\\missing\\out.txt\".", 0),
              0u)
        << error.what();
  }
}

TEST_F(FileCommandsTest, CopyMoveRenameAndDelete) {
  host.WriteOnD("a.txt", "A");
  host.WriteOnD("b.txt", "B");
  Do("32(\"D:\\a.txt\",\"D:\\b.txt\")");  // copy replaces
  EXPECT_EQ(Read("b.txt"), "A");
  host.WriteOnD("c.txt", "C");
  Do("33(\"D:\\c.txt\",\"D:\\a.txt\")");  // move never replaces
  EXPECT_EQ(Read("a.txt"), "A");
  // c.txt is still there because the move did not take place.
  EXPECT_EQ(Read("c.txt"), "C");
  Do("34(\"D:\\c.txt\",\"D:\\d.txt\")");
  EXPECT_FALSE(std::filesystem::exists(OnD("c.txt")));
  EXPECT_EQ(Read("d.txt"), "C");
  Do("35(\"D:\\d.txt\")");
  EXPECT_FALSE(std::filesystem::exists(OnD("d.txt")));
}

TEST_F(FileCommandsTest, FailingFileCommandsReportNothing) {
  // Each line names a missing source, one of them on a drive with no mapping; none may throw, and
  // none may create the target.
  for (const char* line :
       {"32(\"D:\\none.txt\",\"D:\\x.txt\")", "33(\"D:\\none.txt\",\"D:\\x.txt\")",
        "35(\"D:\\none.txt\")", "32(\"Q:\\x\",\"D:\\x.txt\")"}) {
    EXPECT_NO_THROW(Do(line)) << line;
  }
  EXPECT_FALSE(std::filesystem::exists(OnD("x.txt")));
}

TEST_F(FileCommandsTest, ClipboardAndPause) {
  Do("38(\"copied\")");
  EXPECT_EQ(host.clipboard, "copied");
  const auto start = std::chrono::steady_clock::now();
  Do("25(20)");
  Do("25(-5)");
  // Only the 20 ms pause counts toward this lower bound; the negative pause only has to run
  // without error.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

// A pause waits on the terminate request, so that a run asked to end never sleeps on; the line
// after the pause does not run then.
TEST(PauseTest, TheTerminateRequestEndsIt) {
  using std::chrono::milliseconds;
  struct Case {
    const char* why;
    const char* pause;
    bool requested_before;
  } cases[] = {
      {"a minute", "25(60000)", false},
      {"centuries, beyond the clock's range", "25(9000000000000000)", false},
      {"asked to end already", "25(60000)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestHost host;
    Runtime runtime{host};
    // Set before the run starts, so the pause meets the request at once.
    if (c.requested_before) host.SetTerminating(true);
    auto run = std::async(std::launch::async, [&] {
      // The line after the pause sets #after, so a value of 0 shows that the whole run ended, not
      // just the pause.
      DoActions(runtime, ScriptTarget{}, std::string(c.pause) + "\r#after=1", 0);
    });
    if (!c.requested_before) {
      // Still running after 50 ms shows the pause began before the request.
      EXPECT_EQ(run.wait_for(milliseconds(50)), std::future_status::timeout) << "did not pause";
      host.Termination().Request();
    }
    EXPECT_EQ(run.wait_for(milliseconds(10000)), std::future_status::ready) << "did not wake";
    // get rethrows any exception from the run, so a script error fails the test here.
    run.get();
    EXPECT_EQ(runtime.values.GetNumberVar("after"), 0);
  }
}

}  // namespace
}  // namespace orvessa::script
