#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool AppearsWithin(const std::filesystem::path& file, int timeout_ms) {
  QElapsedTimer clock;
  clock.start();
  while (!std::filesystem::exists(file)) {
    if (clock.elapsed() > timeout_ms) return false;
    QThread::msleep(50);
  }
  return true;
}

// Runs the player offscreen with a desktop opener of the test's own on the PATH, which writes
// each argument it gets on a line of "opened.txt".
class GeneralCommandsTest : public PlayerTest {
 protected:
  GeneralCommandsTest() {
    const auto bin = folder_.path() / "bin";
    std::filesystem::create_directories(bin);
    const auto opener = bin / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
                          << opened().string() << "'; done\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  }

  std::filesystem::path opened() const { return folder_.path() / "opened.txt"; }

  ProcessResult PlayWithOpener(const std::filesystem::path& file,
                               const std::vector<std::string>& options, int quit_after_ms) {
    std::vector<std::string> args = {"--offscreen", "--quit-after", std::to_string(quit_after_ms)};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(file.string());
    auto environment = PlayerEnvironment();
    const char* path = std::getenv("PATH");
    environment["PATH"] = (folder_.path() / "bin").string() + ":" + (path ? path : "");
    return RunProcess(kPlayer, args, environment);
  }
};

// A presentation beside this one starts in a player of its own, with the parameters as its
// arguments; a timer of its page writes them down and ends it.
TEST_F(GeneralCommandsTest, RunFileOfAPresentationStartsAnotherPlayer) {
  Json child_page = PageJson("Child", 100, 100);
  // A call inside a command's argument would end it early: the text is put together first.
  child_page["objects"].push_back(TimerJson(
      "report", 10, {R"($a=9(1) + "|" + 9(2) + "|" + 9(3))", R"(41("D:\args.txt", $a))", "9"}));
  // Whatever happens, the other player does not outlive the test.
  child_page["objects"].push_back(TimerJson("stop", 5000, {"9"}));
  std::filesystem::rename(Pack(ProjectJson({child_page})), folder_.path() / "child.exe");
  const auto parent = Pack(ProjectJson({PageJson("Main", 100, 100)}));

  const ProcessResult run =
      PlayWithOpener(parent, {"--exec", R"(21("D:\child.exe", "one \qtwo three\q four", 1))"}, 300);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  ASSERT_TRUE(AppearsWithin(folder_.path() / "args.txt", 20000));
  EXPECT_EQ(FileBytes(folder_.path() / "args.txt"), "one|two three|four");
  EXPECT_FALSE(std::filesystem::exists(opened()));
}

// Documents go to the desktop's opener as one argument, whatever their names hold; other
// Windows programs are not run at all.
TEST_F(GeneralCommandsTest, RunFileOpensDocumentsWithTheDesktopAndLeavesProgramsAlone) {
  const auto file = Pack(ProjectJson({PageJson("Main", 100, 100)}));
  const std::string odd_name = "notes $(touch pwned); a.txt";
  std::ofstream(folder_.path() / odd_name) << "text";
  std::ofstream(folder_.path() / "setup.exe", std::ios::binary) << "MZ\x90";
  const std::string script = "21(\"D:\\" + odd_name + "\", \"ignored\", 1)\n" +
                             "21(\"D:\\setup.exe\", \"\", 1)\n" +
                             "21(\"D:\\hidden.txt\", \"\", 0)\n" + "#after=1";
  std::ofstream(folder_.path() / "hidden.txt") << "text";
  const ProcessResult run =
      PlayWithOpener(file, {"--debug", "script", "--exec", script, "--print-vars"}, 2000);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(PrintedVariables(run.out)["#after"], "1");
  ASSERT_TRUE(AppearsWithin(opened(), 10000));
  QThread::msleep(300);  // a second opening, which must not come, would be written by now
  EXPECT_EQ(FileBytes(opened()), (folder_.path() / odd_name).string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "pwned"));
  EXPECT_NE(run.err.find("[script] STUB: RunFile cannot run the Windows program D:\\setup.exe"),
            std::string::npos)
      << run.err;
}

// The script-argument scramble: each byte plus 7.
std::string ScrambledScript(std::string text) {
  for (char& c : text) c = static_cast<char>(c + 7);
  return text;
}

// A created edit box answers object commands, and its events run its scripts.
TEST_F(GeneralCommandsTest, CreatedObjectsTakeOperationsAndRunTheirEvents) {
  const auto file = Pack(ProjectJson({PageJson("Main", 200, 100)}));
  const std::string script = "40(\"Edit\",\"Name\")\n10(\"name\").75(\"" +
                             ScrambledScript("#seen=1") + "\")\n10(\"name\").12(\"typed\")\n" +
                             "40(\"button\",\"name\")";
  const ProcessResult run = Play(file, {"--exec", script, "--print-vars"});
  EXPECT_EQ(run.exit_code, 2) << run.err;  // the second object of the name fails
  EXPECT_NE(run.err.find("Failed creating the component with name \"name\"."), std::string::npos)
      << run.err;
  const auto variables = PrintedVariables(run.out);
  EXPECT_EQ(variables.at("#seen"), "1") << run.out;
  EXPECT_EQ(variables.at("$name"), "typed") << run.out;
}

// The free text of a player executable, written by one run and read by the next; the
// embedded files come out as they went in.
TEST_F(GeneralCommandsTest, EmbeddedFilesAndTheExecutablesFreeText) {
  Json project = ProjectJson({PageJson("Main", 100, 100)});
  project["markers"] = Json::array({Json{{"tag", "EMBD"}, {"file_name", "C:\\src\\Read Me.txt"}}});
  project["resources"] = Json::array({Json{{"name", "DATAE1"}, {"file", "readme.bin"}}});
  project["appended_payload"] = "1old text";
  const auto file = Pack(project, {{"readme.bin", "embedded bytes"}});
  const auto copy = folder_.path() / "copy.exe";
  std::filesystem::copy_file(file, copy);

  const ProcessResult store =
      Play(file, {"--exec", "106(\"read me.TXT\", \"D:\\out.txt\")\n107(\"D:\\copy.exe\", \"new\")",
                  "--exec", "$text=31(\"D:\\copy.exe\")", "--exec", "106(\"missing\", \"D:\\x\")",
                  "--print-vars"});
  EXPECT_EQ(store.exit_code, 2) << store.err;
  EXPECT_NE(store.err.find("Embedded file not found."), std::string::npos) << store.err;
  EXPECT_EQ(FileBytes(folder_.path() / "out.txt"), "embedded bytes");
  EXPECT_EQ(PrintedVariables(store.out)["$text"], "new text\\n") << store.out;

  std::ofstream(folder_.path() / "other.exe", std::ios::binary)
      << "MZ" << std::string("X\x05\0\0\0", 5);
  const ProcessResult refused = Play(file, {"--exec", "107(\"D:\\other.exe\", \"x\")"});
  EXPECT_EQ(refused.exit_code, 2);
  EXPECT_NE(refused.err.find("This file is not an Orvessa executable file."), std::string::npos)
      << refused.err;
}

// Each command of the group runs without a line saying it is not built.
TEST_F(GeneralCommandsTest, NoCommandOfTheGroupIsAStub) {
  Json page = PageJson("Main", 200, 100);
  page["objects"].push_back(ListBoxJson("list", 0, 0, 50, 50, {"a", "b"}));
  const auto file = Pack(ProjectJson({page}));
  std::ofstream(folder_.path() / "doc.txt") << "text";
  const std::string script =
      "17\n18\n21(\"D:\\doc.txt\",\"\",1)\n26(\"Text|*.txt\",\"\",\"\",1)\n"
      "27(\"Text|*.txt\",\"a.txt\",\"\")\n28(\"c\",\"t\",\"C:\\\",1,1)\n29(1,2,3)\n"
      "30(\"Tahoma:178:10:000000\")\n36(\"D:\\doc.txt\")\n37(\"D:\\doc.txt\")\n"
      "40(\"text\",\"t\")\n40(\"timer\",\"clock\")\n40(\"sound\",\"tune\")\n42(\"429\")\n"
      "43(0)\n44(440,20)\n10(\"list\").100(\"D:\\items.txt\")\n"
      "10(\"list\").101(\"D:\\items.txt\")\n#after=1";
  const ProcessResult run =
      PlayWithOpener(file, {"--debug", "script", "--exec", script, "--print-vars"}, 3000);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(PrintedVariables(run.out)["#after"], "1") << run.err;
  EXPECT_EQ(run.err.find("STUB"), std::string::npos) << run.err;
  EXPECT_EQ(FileBytes(folder_.path() / "items.txt"), "a\r\nb\r\n");
}

}  // namespace
}  // namespace orvessa::integration
