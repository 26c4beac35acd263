/*
 * Drives the player as a separate process on presentations whose one page holds plug-in panes. It
 * checks, through screenshots, printed variables and stderr, how a pane finds its shared library,
 * passes values to it and back, and keeps playing when the library fails, crashes or hangs.
 * PackWithPane builds each presentation with the library bytes packed beside it. Run plays it with
 * --exec scripts and keeps the last result in run_ for failure messages. BrokenHelperTest lays
 * several panes side by side and caps plug-in calls through an environment variable.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "integration/run_lifecycle.h"

namespace orvessa::integration {
namespace {

// Pane geometry in page pixels, shared by the JSON builders and the screenshot probes: the pane
// spans x 20..119 and y 10..69, its last row being 10+60-1 = 69.
constexpr int kPaneLeft = 20, kPaneTop = 10, kPaneWidth = 100, kPaneHeight = 60;

std::string ReadBytes(const std::filesystem::path& file) {
  // Binary mode keeps library bytes unchanged when they are copied into a presentation.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Builds one visible plug-in object whose Path is the Windows-style name the player must resolve.
// Only left is a parameter, so BrokenHelperTest can place panes side by side while top and size
// stay fixed.
Json PluginJson(const std::string& name, const std::string& windows_path, int left = kPaneLeft) {
  Json plugin = Json::parse(R"({"kind": "plugin", "switches": {"visible": true}})");
  plugin["name"] = name;
  // Assigning the whole properties object means these five keys are the only properties the pane
  // gets.
  plugin["properties"] = {{"left", left},
                          {"top", kPaneTop},
                          {"width", kPaneWidth},
                          {"height", kPaneHeight},
                          {"Path", windows_path}};
  return plugin;
}

// Gives the marker "(unset)" for a variable the run never printed, so tests can compare absent
// values with EXPECT_EQ instead of map::at throwing.
std::string Var(const std::map<std::string, std::string>& vars, const std::string& name) {
  const auto found = vars.find(name);
  return found == vars.end() ? "(unset)" : found->second;
}

// Run folders are checked through the shared temporary folder that RunLifecycleTest watches.
class PluginPaneTest : public RunLifecycleTest {
 protected:
  // A one-page presentation with the panes `names` whose Path is `windows_path`; `files` lie
  // beside it, in the folder "project" of drive D:.
  std::filesystem::path PackWithPane(const std::string& windows_path,
                                     const std::map<std::string, std::string>& files,
                                     const std::vector<std::string>& names = {"g"}) {
    // A 200 by 100 page is wide enough for the pane at x 20..119 and for the probe at x 125 that
    // the colour test reads.
    Json page = PageJson("Main", 200, 100);
    // Each name gets its own pane at the same place with the same Path, so several names mean
    // several panes on one library.
    for (const std::string& name : names) page["objects"].push_back(PluginJson(name, windows_path));
    return Pack(ProjectJson({page}), files);
  }

  // Plays it with the --exec lines and gives the variables at the end.
  std::map<std::string, std::string> Run(const std::filesystem::path& file,
                                         const std::vector<std::string>& exec) {
    // The loader checks below search run_.err for the loader's messages, and PrintedVariables
    // reads the variables that --print-vars puts on stdout.
    std::vector<std::string> options = {"--debug", "loader", "--print-vars"};
    // Each script becomes its own --exec pair, in order; one script may hold several commands
    // separated by newlines.
    for (const std::string& text : exec) {
      options.push_back("--exec");
      options.push_back(text);
    }
    // Keeping the result in run_ lets test bodies print run_.err and read exit_code after Run has
    // returned only the variables.
    run_ = Play(file, options);
    return PrintedVariables(run_.out);
  }

  // ORVESSA_GRADIENT_PLUGIN names the gradient library file; its bytes are packed under whatever
  // name a case needs.
  static std::string Gradient() { return ReadBytes(ORVESSA_GRADIENT_PLUGIN); }

  ProcessResult run_;
};

// The pane's Path ends in .dll while the packed file is gradient.so. With #none=0 nothing is sent
// to the pane, and the bottom row is red; after the pane is sent 1 it is green, and after 6 it is
// blue.
TEST_F(PluginPaneTest, TheLibraryPaintsThePaneInTheColourOfTheNumberItWasSent) {
  const auto file = PackWithPane(MediaPath("gradient.dll"), {{"gradient.so", Gradient()}});
  struct Case {
    const char* exec;
    QColor bottom;
  } cases[] = {
      {"#none=0", QColor(255, 0, 0)},
      {"10(\"g\",\"\").65(1)", QColor(0, 255, 0)},
      {"10(\"g\",\"\").65(6)", QColor(0, 0, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exec);
    // Screenshot keeps its process result in last_run_, whose stderr explains a missing image.
    const QImage shot = Screenshot(file, 1, {"--exec", c.exec});
    ASSERT_FALSE(shot.isNull()) << last_run_.err;
    // The probes sit at x 20+50 = 70, at y 10 for the pane's first row and y 69 for its last.
    const int middle = kPaneLeft + kPaneWidth / 2;
    const QRgb top = shot.pixel(middle, kPaneTop);
    const QRgb bottom = shot.pixel(middle, kPaneTop + kPaneHeight - 1);
    // The top row is black in every case; only the bottom colour depends on what was sent.
    EXPECT_TRUE(NearColor(top, Qt::black, 12)) << HexColor(top);
    EXPECT_TRUE(NearColor(bottom, c.bottom, 12)) << HexColor(bottom);
    // x 125 lies 5 pixels right of the pane and y 40 is its middle height. That pixel must keep
    // the page's default C0C0C0, so the library painted nowhere outside its pane.
    const QRgb outside = shot.pixel(kPaneLeft + kPaneWidth + 5, kPaneTop + kPaneHeight / 2);
    EXPECT_TRUE(NearColor(outside, QColor(0xC0, 0xC0, 0xC0), 6)) << HexColor(outside);
  }
}

// Each case pairs a Windows name with the file that must be found for it: a name in other letter
// case against gradient.so, a lib prefix with a capital against libGradient.so, and an extension
// other than .dll kept as it is. Success shows as the library handing back the 5 it was sent.
TEST_F(PluginPaneTest, TheWindowsNameFindsTheSharedLibraryBesideItInAnyLetterCase) {
  struct Case {
    const char* windows_path;
    const char* file_name;
  } cases[] = {
      {"D:\\PROJECT\\Gradient.DLL", "gradient.so"},
      {"D:\\project\\gradient.dll", "libGradient.so"},
      {"D:\\project\\gradient.plugin", "gradient.plugin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windows_path);
    // The send and the read sit in one script, so the read sees the value the library kept from
    // the send.
    const auto vars = Run(PackWithPane(c.windows_path, {{c.file_name, Gradient()}}),
                          {"10(\"g\",\"\").65(5)\n10(\"g\",\"\").67(#n)"});
    EXPECT_EQ(Var(vars, "#n"), "5") << run_.err;
  }
}

// Three scripts run in order in one play. 3+4 is worked out before sending, so 7 arrives. A read
// with ! lands in the # variable of that name. Texts from a variable or a literal come back with
// the pane's size appended.
TEST_F(PluginPaneTest, NumbersAndTextsGoToTheLibraryAndComeBack) {
  const auto vars =
      Run(PackWithPane(MediaPath("gradient.dll"), {{"gradient.so", Gradient()}}),
          {"10(\"g\",\"\").65(3+4)\n10(\"g\",\"\").67(#n)\n10(\"g\",\"\").67(!flagged)",
           "$label=\"Hi\"\n10(\"g\",\"\").65($label)\n10(\"g\",\"\").67($last)",
           "10(\"g\",\"\").65(\"There\")\n10(\"g\",\"\").67($quoted)"});
  EXPECT_EQ(Var(vars, "#n"), "7") << run_.err;
  // "!" reads the number too, into a number variable.
  EXPECT_EQ(Var(vars, "#flagged"), "7");
  // No variable with a ! name is ever created by a read.
  EXPECT_EQ(Var(vars, "!flagged"), "(unset)");
  // A text arrives with SetFile, and the pane is drawn again after it.
  EXPECT_EQ(Var(vars, "$last"), "Hi|100x60 pixels");
  // The part after | is the library's report of its last drawing: the size it was given and
  // whether it had pixels, as the resize test shows.
  EXPECT_EQ(Var(vars, "$quoted"), "There|100x60 pixels");
}

// Both panes name one Path. A value sent through a and read back through b shows that both panes
// use one loaded library, not a copy each.
TEST_F(PluginPaneTest, PanesNamingTheSameLibraryShareItsState) {
  const auto vars =
      Run(PackWithPane(MediaPath("gradient.dll"), {{"gradient.so", Gradient()}}, {"a", "b"}),
          {"10(\"a\",\"\").65(9)\n10(\"b\",\"\").67(#n)"});
  EXPECT_EQ(Var(vars, "#n"), "9") << run_.err;
}

// Before any resize the read gives an empty text part and 100x60 with pixels. After the 8 call
// with 150,40 the library is told 150x40 but gets no pixels to draw into.
TEST_F(PluginPaneTest, ResizingTellsTheLibraryTheNewSizeWithoutPixels) {
  const auto vars = Run(PackWithPane(MediaPath("gradient.dll"), {{"gradient.so", Gradient()}}),
                        {"10(\"g\",\"\").67($before)\n10(\"g\",\"\").8(150,40)\n"
                         "10(\"g\",\"\").67($after)"});
  // Nothing before the | shows that no text has been sent yet.
  EXPECT_EQ(Var(vars, "$before"), "|100x60 pixels") << run_.err;
  EXPECT_EQ(Var(vars, "$after"), "|150x40 no pixels");
}

// A read target without a !, $ or # prefix is rejected with the syntax message, matched as the
// player prints it. The player still ends with exit code 0.
TEST_F(PluginPaneTest, ReadingIntoNoVariableKindShowsTheSyntaxMessageAndStoresNothing) {
  const auto vars = Run(PackWithPane(MediaPath("gradient.dll"), {{"gradient.so", Gradient()}}),
                        {"10(\"g\",\"\").65(4)\n10(\"g\",\"\").67(abc)"});
  EXPECT_NE(run_.err.find("Orvessa Syntax Error: Excepted (! / $ / #)"), std::string::npos)
      << run_.err;
  // Neither a number nor a text variable named abc appears.
  EXPECT_EQ(Var(vars, "#abc"), "(unset)");
  EXPECT_EQ(Var(vars, "$abc"), "(unset)");
  EXPECT_EQ(run_.exit_code, 0);
}

// Every command on the pane does nothing, and the presentation goes on.
TEST_F(PluginPaneTest, APaneWithoutLibraryOrExportIgnoresItsCommands) {
  // One script tries every pane command in turn and ends with #after=1, so a set #after proves the
  // script went through all of them.
  const std::string commands =
      "10(\"g\",\"\").65(3)\n10(\"g\",\"\").65(\"x\")\n10(\"g\",\"\").66(\"Paint\")\n"
      "10(\"g\",\"\").8(150,40)\n10(\"g\",\"\").67(#n)\n10(\"g\",\"\").67($t)\n#after=1";
  struct Case {
    const char* why;
    std::string windows_path;
    std::map<std::string, std::string> files;
    // A text expected somewhere in stderr, or nullptr when the case checks no message.
    const char* loader_says;
  } cases[] = {
      {"no such file", MediaPath("none.dll"), {}, "no library file"},
      {"not a library",
       MediaPath("junk.dll"),
       {{"junk.so", "MZ\x90 not an ELF file"}},
       "cannot load"},
      // It exports none of the calls below.
      {"no exports",
       MediaPath("gradient.dll"),
       {{"gradient.so", ReadBytes(ORVESSA_BARE_PLUGIN)}},
       nullptr},
      {"a later loading step failed",
       MediaPath("show.dll"),
       {{"show.so", ReadBytes(ORVESSA_SHOW_THROWING_PLUGIN)}},
       "Show failed (exception: nothing to show)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // In the no-exports case only the outcome is checked, since loader_says is null.
    const auto vars = Run(PackWithPane(c.windows_path, c.files), {commands});
    if (c.loader_says) {
      EXPECT_NE(run_.err.find(c.loader_says), std::string::npos) << run_.err;
    }
    EXPECT_EQ(Var(vars, "#after"), "1") << run_.err;
    // Reads from a pane without a working library leave both target variables unset.
    EXPECT_EQ(Var(vars, "#n"), "(unset)");
    EXPECT_EQ(Var(vars, "$t"), "(unset)");
    EXPECT_EQ(run_.exit_code, 0);
  }
}

// SetParentWindow fails by throwing or by faulting. Either way the failure must be reported with
// the pane's path, the script must still set #ran, and Show must never be called, since this test
// library's Show prints "test plug-in shown".
TEST_F(PluginPaneTest, ALibraryThatFailsToTakeItsWindowLeavesItsPaneEmptyAndThePresentationOn) {
  struct Case {
    const char* why;
    const char* library;
    const char* failure;
  } cases[] = {
      {"an exception", ORVESSA_THROWING_PLUGIN, "exception: no window for this plug-in"},
      {"a fault", ORVESSA_FAULTING_PLUGIN, "did not return"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto file =
        PackWithPane(MediaPath("failing.dll"), {{"failing.so", ReadBytes(c.library)}});
    const auto vars = Run(file, {"#ran=1"});
    EXPECT_EQ(run_.exit_code, 0) << run_.err;
    EXPECT_EQ(Var(vars, "#ran"), "1");
    // The message names the pane as the project wrote it, D:\project\failing.dll, not the .so that
    // was loaded.
    EXPECT_NE(run_.err.find("(D:\\project\\failing.dll): SetParentWindow failed"),
              std::string::npos)
        << run_.err;
    EXPECT_NE(run_.err.find(c.failure), std::string::npos) << run_.err;
    EXPECT_EQ(run_.err.find("test plug-in shown"), std::string::npos) << run_.err;
    // Even after a fault inside the library, no run folder is left behind.
    EXPECT_TRUE(TempEntries().empty());
  }
}

// Libraries that take their helper process down at their second drawing, each named by two
// panes: the first pane's drawing goes well, the second pane's breaks the helper they share.
class BrokenHelperTest : public PluginPaneTest {
 protected:
  // Distance between pane origins: 110 leaves a 10-pixel gap after each 100-pixel pane.
  static constexpr int kPaneStep = 110;

  // The panes, side by side, each with the breaking library (plugins/breaking_plugin.c) that
  // breaks as the number says.
  std::filesystem::path PackBreaking(const std::vector<std::pair<std::string, int>>& panes) {
    // The page is 20 plus 110 per pane wide. For the nine panes of the crash test that is 20 + 990
    // = 1010, so the last pane, at x 900..999, fits.
    Json page = PageJson("Main", kPaneLeft + kPaneStep * static_cast<int>(panes.size()), 100);
    std::map<std::string, std::string> files;
    for (std::size_t i = 0; i < panes.size(); ++i) {
      // Panes with the same number get the same file name, so the map holds the file once and both
      // panes load one library.
      const std::string library = "breaking" + std::to_string(panes[i].second);
      page["objects"].push_back(PluginJson(panes[i].first, MediaPath(library + ".dll"),
                                           kPaneLeft + kPaneStep * static_cast<int>(i)));
      // Each breaking variant is a separate .so in the ORVESSA_BREAKING_PLUGINS folder, named by
      // its number.
      files[library + ".so"] =
          ReadBytes(std::filesystem::path(ORVESSA_BREAKING_PLUGINS) / (library + ".so"));
    }
    return Pack(ProjectJson({page}), files);
  }

  // The player's environment with a time limit for plug-in calls.
  std::map<std::string, std::string> LimitedEnvironment(int limit_ms) const {
    auto environment = PlayerEnvironment();
    // The limit goes in as milliseconds on top of the player's usual environment.
    environment["ORVESSA_PLUGIN_TIMEOUT_MS"] = std::to_string(limit_ms);
    return environment;
  }
};

// steady uses variant 0, which never breaks. Each case adds a pair drewN and brokeN: the first
// pane's Draw succeeds, and the second pane's Draw is that library's second one, which breaks the
// helper the pair shares. The 500 ms limit turns the endless loop into a reported failure.
TEST_F(BrokenHelperTest, ACrashExitOrHangEmptiesTheLibrarysPanesAndThePresentationPlaysOn) {
  const struct Case {
    const char* why;
    int breaks_as;
    const char* loader_says;
  } cases[] = {
      {"a fault", 1, "its helper ended"},
      {"abort()", 2, "its helper ended"},
      {"exit()", 3, "its helper ended, exit code"},
      {"an endless loop", 4, "no answer within 500 ms"},
  };
  // Index 0 is steady, and case i's panes sit at 1+2i and 2+2i, the layout the checks below index
  // by.
  std::vector<std::pair<std::string, int>> panes = {{"steady", 0}};
  // #after=1 comes first, so it is set whatever the broken panes do. GetData counts Draws with
  // pixels, so steady, which drew once, reads 1.
  std::string reads = "#after=1\n10(\"steady\",\"\").67(#steady)";
  for (const Case& c : cases) {
    for (const char* role : {"drew", "broke"}) {
      const std::string name = role + std::to_string(c.breaks_as);
      panes.emplace_back(name, c.breaks_as);
      reads += "\n10(\"" + name + "\",\"\").67(#" + name + ")";
    }
  }
  // --screenshot 1=path writes page 1 into the fixture's folder.
  const auto shot = folder_.path() / "page1.png";
  const ProcessResult run = RunProcess(
      kPlayer,
      {"--offscreen", "--quit-after", "300", "--debug", "loader", "--print-vars", "--exec", reads,
       "--screenshot", "1=" + shot.string(), PackBreaking(panes).string()},
      LimitedEnvironment(500));

  EXPECT_EQ(run.exit_code, 0) << run.err;
  const auto vars = PrintedVariables(run.out);
  EXPECT_EQ(Var(vars, "#after"), "1") << run.err;
  EXPECT_EQ(Var(vars, "#steady"), "1");
  const QImage page(QString::fromStdString(shot.string()));
  ASSERT_FALSE(page.isNull()) << run.err;
  // Centre of pane index: x 20 + 110*index + 50 and y 10 + 30 = 40; index 0 gives (70, 40).
  const auto pane_middle = [&](std::size_t index) {
    return page.pixel(kPaneLeft + kPaneStep * static_cast<int>(index) + kPaneWidth / 2,
                      kPaneTop + kPaneHeight / 2);
  };
  // The steady pane keeps the green its one Draw painted.
  EXPECT_TRUE(NearColor(pane_middle(0), QColor(0, 255, 0), 6)) << HexColor(pane_middle(0));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.why);
    const std::string number = std::to_string(c.breaks_as);
    // Each failure is logged as "<library>.so: Draw did not return (" followed by the reason,
    // which must start right after the parenthesis.
    const std::string ended = "breaking" + number + ".so: Draw did not return (";
    const auto line = run.err.find(ended);
    ASSERT_NE(line, std::string::npos) << run.err;
    // Comparing only strlen(loader_says) characters checks a prefix, so the exit case may carry
    // the code after "exit code".
    EXPECT_EQ(run.err.compare(line + ended.size(), std::strlen(c.loader_says), c.loader_says), 0)
        << run.err.substr(line);
    // Both panes are empty and take no more calls.
    for (std::size_t pane = 1 + 2 * i; pane <= 2 + 2 * i; ++pane) {
      // A read from either pane of the broken library stores nothing.
      EXPECT_EQ(Var(vars, "#" + panes[pane].first), "(unset)");
      // Their centres show the page's C0C0C0, not the green the first pane had drawn, so the pane
      // was emptied.
      EXPECT_TRUE(NearColor(pane_middle(pane), QColor(0xC0, 0xC0, 0xC0), 6))
          << panes[pane].first << ": " << HexColor(pane_middle(pane));
    }
  }
  // Broken helpers leave no run folder behind.
  EXPECT_TRUE(TempEntries().empty());
}

// Waiting for a library that never returns, the player still hears the quit, and a killed
// player takes the helper with it (the helper holds the player's stderr, so the run's output
// would stay open).
TEST_F(BrokenHelperTest, AHangingLibraryHoldsUpNeitherTheQuitNorTheEnd) {
  // The timed quit comes 700 ms in, while the script is held by the hanging library.
  constexpr int kQuitAfterMs = 700;
  struct Ender {
    const char* why;
    int signal;  // 0: the timed quit
    int exit_code;
  } enders[] = {{"--quit-after", 0, 0}, {"SIGTERM", SIGTERM, 0}, {"SIGKILL", SIGKILL, 128 + 9}};
  // Variant 4 loops forever at its second Draw with pixels.
  const auto file = PackBreaking({{"g", 4}});
  for (const Ender& ender : enders) {
    SCOPED_TRACE(ender.why);
    std::vector<std::string> args = {"--offscreen", "--print-vars", "--exec",
                                     StartedThen("10(\"g\",\"\").65(1)")};
    // Only the timed-quit case adds --quit-after; in the other cases the signal ends the run.
    if (!ender.signal) args.insert(args.end(), {"--quit-after", std::to_string(kQuitAfterMs)});
    args.push_back(file.string());
    // A 60000 ms limit keeps the plug-in timeout from ending the wait, so only the quit or the
    // signal can.
    ChildProcess player(kPlayer, args, LimitedEnvironment(60000));
    // The marker file is written after #before is set, so any signal sent from here lands after
    // #before.
    ASSERT_TRUE(WaitForStart()) << "the script never started";
    if (ender.signal) player.Signal(ender.signal);
    // The timed quit gets its 700 ms on top of kEndsWithinMs; a signal has already been sent, so
    // kEndsWithinMs alone applies.
    const auto run = player.WaitFor(kEndsWithinMs + (ender.signal ? 0 : kQuitAfterMs));
    ASSERT_TRUE(run.has_value()) << "still running";
    EXPECT_EQ(run->exit_code, ender.exit_code) << run->err;
    // A killed player prints no variables and cleans up nothing. What is left to check is that it
    // ended in time with code 137.
    if (ender.signal == SIGKILL) continue;
    const auto vars = PrintedVariables(run->out);
    EXPECT_EQ(Var(vars, "#before"), "1") << run->err;
    // #after stays unset: the run ended inside the busy part instead of finishing the script.
    EXPECT_EQ(Var(vars, "#after"), "(unset)");
    EXPECT_TRUE(TempEntries().empty());
  }
}

}  // namespace
}  // namespace orvessa::integration
