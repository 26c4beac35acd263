#include <gtest/gtest.h>

#include "integration/player_fixture.h"
#include "media_fixtures/swf_fixture.h"

namespace orvessa::integration {
namespace {

using media_fixtures::SwfMovie;
using media_fixtures::SwfScript;

// The web engine shows a movie's first frame some 1.5 s after the page is built.
constexpr int kMovieRunsMs = 6000;

Json FlashJson(const std::string& name, const std::string& movie_file,
               std::vector<std::string> evnt_fs, std::vector<std::string> evnt_fc) {
  Json flash = Json::parse(R"({
    "kind": "flash",
    "switches": {"visible": true, "playing": true, "loop": true, "menu": false, "quality": 1,
                 "scale_mode": 0, "background_color": "FFFFFF"},
    "properties": {"left": 10, "top": 10, "width": 200, "height": 100, "RealCursor": 0,
                   "frame_number": 0, "hint": ""}
  })");
  flash["name"] = name;
  flash["properties"]["movie"] = MediaPath(movie_file);
  flash["properties"]["evntFS"] = std::move(evnt_fs);
  flash["properties"]["evntFC"] = std::move(evnt_fc);
  return flash;
}

class FlashPaneTest : public PlayerTest {
 protected:
  // Plays a one-page presentation holding `objects`, with `movie` beside it as "movie.swf".
  std::map<std::string, std::string> Run(std::vector<Json> objects, const std::string& movie,
                                         std::vector<std::string> options = {}) {
    Json page = PageJson("Main", 320, 240);
    page["objects"] = std::move(objects);
    options.push_back("--print-vars");
    run_ = Play(Pack(ProjectJson({page}), {{"movie.swf", movie}}), options, kMovieRunsMs);
    return PrintedVariables(run_.out);
  }

  static std::string Var(const std::map<std::string, std::string>& vars, const std::string& name) {
    const auto found = vars.find(name);
    return found == vars.end() ? "(unset)" : found->second;
  }

  ProcessResult run_;
};

TEST_F(FlashPaneTest, FsCommandAndExternalInterfaceCallRunTheirScriptsWithTheirVariables) {
  SwfScript script;
  script.fs_commands.push_back({"notify", "one & two"});
  script.external_calls.push_back({"reportScore", {"a<b", "7"}});
  const Json flash = FlashJson("movie", "movie.swf", {"$fs=$fs+$_command+\"|\"+$_args+\";\""},
                               {"$fc=$fc+$_request+\";\""});
  const auto vars = Run({flash}, SwfMovie(script));
  EXPECT_EQ(Var(vars, "$fs"), "notify|one & two;") << run_.err;
  EXPECT_EQ(Var(vars, "$fc"),
            "<invoke name=\"reportScore\" returntype=\"xml\"><arguments><string>a&lt;b</string>"
            "<string>7</string></arguments></invoke>;")
      << run_.err;
}

// The movie's variables are read and set from the movie's own events, once it runs.
TEST_F(FlashPaneTest, ScriptsReadAndSetTheMoviesVariables) {
  SwfScript script;
  script.variables.push_back({"score", "42"});
  script.fs_commands.push_back({"ready", ""});
  script.external_calls.push_back({"done", {}});
  const Json flash =
      FlashJson("movie", "movie.swf",
                {"$before=32(\"movie\",\"score\")", "10(\"movie\",\"\").80(\"score\",\"7\")",
                 "$after=32(\"movie\",\"score\")"},
                {"$v=32(\"movie\",\"nothing\")", "$reached=\"yes\""});
  const auto vars = Run({flash}, SwfMovie(script), {"--debug", "media"});
  EXPECT_EQ(Var(vars, "$before"), "42") << run_.err;
  EXPECT_EQ(Var(vars, "$after"), "7") << run_.err;
  // A variable the movie does not have is an error, not an empty text.
  EXPECT_EQ(Var(vars, "$reached"), "(unset)");
  EXPECT_NE(run_.err.find("The variable \"nothing\" of the Flash movie \"movie\" cannot be read"),
            std::string::npos)
      << run_.err;
}

// Frames count from 0, as the control's frame number does; the movie stops at the frame. The
// movie's first command starts the timer that moves it.
TEST_F(FlashPaneTest, SetFlashFrameGoesToThatFrame) {
  SwfScript script;
  script.fs_commands.push_back({"start", ""});
  script.more_frames = 3;
  const Json flash = FlashJson("movie", "movie.swf",
                               {"$log=$log+$_command+$_args+\";\"", "10(\"mover\",\"\").3(1)"}, {});
  Json mover = TimerJson("mover", 300, {"10(\"mover\",\"\").3(0)", "10(\"movie\",\"\").61(2)"});
  mover["switches"]["enabled"] = false;
  const auto vars = Run({flash, mover}, SwfMovie(script));
  EXPECT_EQ(Var(vars, "$log"), "start;frame3;") << run_.err;
}

// The record's frame number, counted from 0, is where the movie goes once its first frame ran.
TEST_F(FlashPaneTest, TheRecordsFrameNumberIsWhereTheMovieStarts) {
  SwfScript script;
  script.fs_commands.push_back({"start", ""});
  script.more_frames = 3;
  Json flash = FlashJson("movie", "movie.swf", {"$log=$log+$_command+$_args+\";\""}, {});
  flash["properties"]["frame_number"] = 2;
  const auto vars = Run({flash}, SwfMovie(script));
  EXPECT_EQ(Var(vars, "$log"), "start;frame3;") << run_.err;
}

// A movie of three frames that plays on: each loop logs "start;frame2;frame3;". Switched off by
// a script, the loop may already have gone round again before the change arrives.
TEST_F(FlashPaneTest, WithItsLoopOffAMovieStopsAtItsLastFrame) {
  SwfScript script;
  script.fs_commands.push_back({"start", ""});
  script.more_frames = 2;
  script.stops = false;
  const std::string loop = "start;frame2;frame3;";
  struct Case {
    const char* why;
    bool record_loop;
    const char* script_line;   // after the logging line
    int min_loops, max_loops;  // max 0: it never stops
  } cases[] = {
      {"loop on", true, "", 3, 0},
      {"loop off in the record", false, "", 1, 1},
      {"loop switched off by the first command", true, "10(\"movie\",\"\").42(0)", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Json flash =
        FlashJson("movie", "movie.swf", {"$log=$log+$_command+$_args+\";\"", c.script_line}, {});
    flash["switches"]["loop"] = c.record_loop;
    const std::string log = Var(Run({flash}, SwfMovie(script)), "$log");
    int loops = 0;
    for (std::size_t at = log.find("start;"); at != std::string::npos;
         at = log.find("start;", at + 1)) {
      ++loops;
    }
    EXPECT_GE(loops, c.min_loops) << log << run_.err;
    if (c.max_loops > 0) {
      EXPECT_LE(loops, c.max_loops) << log;
      std::string whole_loops;
      for (int i = 0; i < loops; ++i) whole_loops += loop;
      EXPECT_EQ(log, whole_loops);
    }
  }
}

// A movie the pane cannot give its callbacks still loads; reading its variables fails and says
// why on the media channel.
TEST_F(FlashPaneTest, AnActionScript3MovieCannotHaveItsVariablesRead) {
  SwfScript script;
  script.variables.push_back({"score", "42"});
  const Json reader = TimerJson("reader", 3000, {"$v=32(\"movie\",\"score\")", "$reached=\"yes\""});
  const auto vars = Run({FlashJson("movie", "movie.swf", {}, {}), reader}, SwfMovie(script, true),
                        {"--debug", "media"});
  EXPECT_EQ(Var(vars, "$reached"), "(unset)");
  EXPECT_NE(run_.err.find("[media] STUB: the Flash movie of OBJmovie cannot read its variable "
                          "score: only a movie of the first ActionScript"),
            std::string::npos)
      << run_.err;
  EXPECT_NE(run_.err.find("The variable \"score\" of the Flash movie \"movie\" cannot be read"),
            std::string::npos);
}

TEST_F(FlashPaneTest, AFileThatIsNotAMovieIsReportedAndThePresentationGoesOn) {
  Json page = PageJson("Main", 320, 240);
  page["objects"] = {FlashJson("movie", "movie.swf", {"$fs=\"ran\""}, {}),
                     TimerJson("t", 50, {"#ticks=#ticks+1"})};
  run_ = Play(Pack(ProjectJson({page}), {{"movie.swf", "<html>not a movie</html>"}}),
              {"--debug", "media", "--print-vars"}, 1500);
  const auto vars = PrintedVariables(run_.out);
  EXPECT_NE(run_.err.find("[media] Flash movie of OBJmovie: "), std::string::npos) << run_.err;
  EXPECT_NE(run_.err.find("movie.swf is not an SWF file"), std::string::npos) << run_.err;
  EXPECT_GT(std::stoi(Var(vars, "#ticks")), 5) << run_.err;
  EXPECT_EQ(Var(vars, "$fs"), "(unset)");
}

}  // namespace
}  // namespace orvessa::integration
