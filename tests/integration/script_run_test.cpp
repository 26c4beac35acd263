/*
 * Runs the player on presentations packed from JSON projects, passing `--exec` scripts and usually
 * `--print-vars`, then checks the exit code, stderr and the printed variables. Play starts a fresh
 * player process for each call. PrintedVariables turns the player's output into a name-to-value
 * lookup. One test also walks the drive_c() folder after the run to look for files that should be
 * gone.
 */
#include <gtest/gtest.h>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

using ScriptRunTest = PlayerTest;

TEST_F(ScriptRunTest, ExecErrorsGoToStderrWithTheirLineAndExitTwo) {
  // Packed once and reused by every case, since only the options differ.
  const auto file = Pack(ProjectJson({PageJson("Main", 200, 100)}));
  struct Case {
    std::vector<std::string> options;
    const char* message;
  } cases[] = {
      {{"--exec", "abc"}, "Line #1: 'abc' is not a valid integer value"},
      {{"--exec", "#a=1\n#b=1/0"}, "Line #2: Parsing integer failed."},
      // Each --exec is a script of its own, so lines count from 1 again.
      {{"--exec", "#a=1\n#b=2", "--exec", "xyz"}, "Line #1: 'xyz' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh player per case, so no variable or error carries over from the previous case.
    const ProcessResult run = Play(file, c.options);
    // A script error ends the run with exit code 2.
    EXPECT_EQ(run.exit_code, 2);
    // Searched as a substring, so a prefix the player adds to the message does not matter.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST_F(ScriptRunTest, PrintVarsShowsWhatTheShowScriptAndExecSet) {
  Json page = PageJson("Main", 200, 100);
  // #half shows division gives a fraction: 7/14 is printed as 0.5. "!flag=1" comes back as True.
  page["ShowScript"] = {"#shown=7", "#half=#shown/14", "$word=\"سلام\"", "!flag=1"};
  const ProcessResult run =
      Play(Pack(ProjectJson({page})),
           {"--exec", "#seen=#shown+1\n$copy=$word+\" world\"", "--print-vars"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // `find` is used instead of `[]` so that a missing name is reported rather than inserted.
  const auto vars = PrintedVariables(run.out);
  const std::pair<const char*, const char*> expected[] = {
      {"#shown", "7"},
      {"#half", "0.5"},
      {"$word", "سلام"},
      {"!flag", "True"},
      // --exec runs after the page has been shown.
      {"#seen", "8"},
      {"$copy", "سلام world"},
  };
  for (const auto& [name, value] : expected) {
    const auto found = vars.find(name);
    // ASSERT ends the loop before `found->second` could read past the end.
    ASSERT_NE(found, vars.end()) << name << " missing in:\n" << run.out;
    EXPECT_EQ(found->second, value) << name;
  }
  // Byte order puts "#half" before "#seen" before "#shown", while the show script set #shown
  // first. So these two checks pass only if the printout is sorted by name.
  EXPECT_LT(run.out.find("#half="), run.out.find("#seen=")) << "not sorted:\n" << run.out;
  EXPECT_LT(run.out.find("#seen="), run.out.find("#shown=")) << "not sorted:\n" << run.out;
}

TEST_F(ScriptRunTest, ExtractedFilesAreGoneAfterShutdown) {
  Json page = PageJson("Main", 200, 100);
  page["ShowScript"] = {"121()"};
  Json project = ProjectJson({page});
  project["application"]["options"]["extract_all"] = true;
  project["markers"] = Json::array({Json{{"tag", "EMBD"}, {"file_name", "note.txt"}}});
  project["resources"] = Json::array({Json{{"name", "DATAE1"}, {"file", "note.txt"}}});
  // The second argument supplies the content of note.txt, which the marker and the resource above
  // refer to.
  const auto file = Pack(project, {{"note.txt", "kept only while playing"}});

  const ProcessResult run =
      Play(file, {"--exec", "!had=@15%(\"[temp]KVTEMP\\note.txt\")", "--print-vars"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // True is what shows the file was there while playing.
  EXPECT_EQ(PrintedVariables(run.out)["!had"], "True") << "not extracted while playing";
  // Checked first because iterating a folder that does not exist throws instead of yielding
  // nothing.
  ASSERT_TRUE(std::filesystem::exists(drive_c()));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(drive_c())) {
    if (entry.path().filename() == "note.txt") left.push_back(entry.path().string());
  }
  // The message is evaluated only on failure, when `left` is not empty, so `front()` is never
  // called on an empty vector.
  EXPECT_TRUE(left.empty()) << left.front();
}

// The selected item's number is 0 once the selection is taken away, although the row stays
// current.
TEST_F(ScriptRunTest, ListSelectedIndexFollowsTheSelectionNotTheCurrentRow) {
  Json page = PageJson("Main", 200, 100);
  page["objects"].push_back(ListBoxJson("lst", 10, 10, 100, 60, {"a", "b", "c"}));
  const ProcessResult run =
      Play(Pack(ProjectJson({page})), {"--exec",
                                       "10(\"lst\",\"\").95(2)\n#selected=@73%(\"lst\")\n"
                                       "10(\"lst\",\"\").96(2)\n#deselected=@73%(\"lst\")",
                                       "--print-vars"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  auto vars = PrintedVariables(run.out);
  // The list holds a, b and c. The two object commands differ only in their number, and the
  // results are read in between them.
  EXPECT_EQ(vars["#selected"], "2") << run.out;
  EXPECT_EQ(vars["#deselected"], "0") << run.out;
}

TEST_F(ScriptRunTest, AFunctionThatCallsItselfFailsWithStackOverflowAndPlayGoesOn) {
  Json page = PageJson("Main", 200, 100);
  page["ShowScript"] = {"121()"};
  Json project = ProjectJson({page});
  // The marker's body raises #depth and then repeats the show script's own line, so each run of it
  // starts the same line again.
  project["markers"] = Json::array({Json{{"tag", "FUNC"},
                                         {"name", "again"},
                                         {"shortcut", ""},
                                         {"thread", 0},
                                         {"body", {"#depth=#depth+1", "121()"}}}});
  // The exec runs after the failure, so #after records how deep #depth got.
  const ProcessResult run = Play(Pack(project), {"--exec", "#after=#depth", "--print-vars"});
  // Exit code 2 reports the error even though play went on to run the exec and print.
  EXPECT_EQ(run.exit_code, 2) << run.err;
  // The stderr excerpt is cut to 300 characters to keep a failure readable.
  EXPECT_NE(run.err.find(": Stack overflow"), std::string::npos) << run.err.substr(0, 300);
  auto vars = PrintedVariables(run.out);
  EXPECT_EQ(vars["#after"], "999") << run.out;
}

}  // namespace
}  // namespace orvessa::integration
