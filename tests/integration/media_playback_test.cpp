#include <gtest/gtest.h>

#include "integration/player_fixture.h"
#include "media_fixtures/media_fixtures.h"

namespace orvessa::integration {
namespace {

using media_fixtures::AviWithUnknownVideoCodec;
using media_fixtures::ImaAdpcmWav;
using media_fixtures::MidiFile;
using media_fixtures::PcmWav;
using media_fixtures::RawAvi;

class MediaPlaybackTest : public PlayerTest {
 protected:
  // Plays a one-page presentation holding `objects`, with the media files beside it, and
  // returns the variables at the end.
  std::map<std::string, std::string> Run(std::vector<Json> objects,
                                         const std::map<std::string, std::string>& media,
                                         std::vector<std::string> exec, int quit_after_ms) {
    Json page = PageJson("Main", 320, 240);
    page["objects"] = std::move(objects);
    std::vector<std::string> options;
    for (std::string& text : exec) {
      options.push_back("--exec");
      options.push_back(std::move(text));
    }
    options.push_back("--print-vars");
    run_ = Play(Pack(ProjectJson({page}), media), options, quit_after_ms);
    return PrintedVariables(run_.out);
  }

  static std::string Var(const std::map<std::string, std::string>& vars, const std::string& name) {
    const auto found = vars.find(name);
    return found == vars.end() ? "(unset)" : found->second;
  }
  static int Number(const std::map<std::string, std::string>& vars, const std::string& name) {
    const auto found = vars.find(name);
    return found == vars.end() ? 0 : std::stoi(found->second);
  }

  ProcessResult run_;
};

Json LoopingSound(int number_of_loops, int delay_ms) {
  Json sound = SoundJson("s", "tone.wav");
  sound["switches"]["Loop"] = true;
  sound["properties"]["NumberOfLoops"] = number_of_loops;
  sound["properties"]["DelayBetweenLoops"] = delay_ms;
  return sound;
}

TEST_F(MediaPlaybackTest, NumberOfLoopsGivesThatManyPlaysEachStartedBeforeItFinishes) {
  Json sound = LoopingSound(2, 0);
  sound["properties"]["evntStart"] = {"$order=$order+\"s\""};
  sound["properties"]["evntFinish"] = {"$order=$order+\"f\""};
  // The count ends the loops, so the run may last long enough for a slow machine (the first
  // play loads the media libraries).
  const auto vars = Run({sound}, {{"tone.wav", PcmWav(200)}}, {"10(\"s\",\"\").54"}, 4000);
  EXPECT_EQ(Var(vars, "$order"), "sfsf") << run_.err;
}

TEST_F(MediaPlaybackTest, EndlessLoopsRepeatAndADelayHoldsEachRepeatBack) {
  // A 50 ms clock of timer ticks: the gap between two starts, in ticks.
  const Json clock = TimerJson("clock", 50, {"#t=#t+1"});
  struct Case {
    const char* name;
    int delay_ms;
    int min_starts;
    int min_gap, max_gap;  // ticks between the last two starts
  } cases[] = {
      {"no delay", 0, 4, 0, 6},
      {"700 ms", 700, 2, 10, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json sound = LoopingSound(0, c.delay_ms);
    sound["properties"]["evntStart"] = {"#starts=#starts+1", "#gap=#t-#last", "#last=#t"};
    const auto vars = Run({clock, sound}, {{"tone.wav", PcmWav(100)}}, {"10(\"s\",\"\").54"}, 2200);
    EXPECT_GE(Number(vars, "#starts"), c.min_starts) << run_.err;
    EXPECT_GE(Number(vars, "#gap"), c.min_gap);
    EXPECT_LE(Number(vars, "#gap"), c.max_gap);
  }
}

TEST_F(MediaPlaybackTest, ClearingLoopDuringTheDelayCancelsTheRepeat) {
  Json sound = LoopingSound(0, 600);
  sound["properties"]["evntStart"] = {"#starts=#starts+1"};
  sound["properties"]["evntFinish"] = {"10(\"s\",\"\").42(0)"};
  const auto vars = Run({sound}, {{"tone.wav", PcmWav(100)}}, {"10(\"s\",\"\").54"}, 1800);
  EXPECT_EQ(Var(vars, "#starts"), "1") << run_.err;
}

TEST_F(MediaPlaybackTest, SoundsAndOnlyTheLastVideoStartWithTheirPage) {
  Json sound = SoundJson("s", "tone.wav");
  sound["switches"]["PlayWithPageStart"] = true;
  sound["properties"]["evntStart"] = {"#sound=1"};
  std::vector<Json> objects{sound};
  for (const char* name : {"first", "last"}) {
    Json video = VideoJson(name, "clip.avi", 0, 0, 64, 48);
    video["switches"]["PlayWithPageStart"] = true;
    video["properties"]["evntStart"] = {std::string("#") + name + "=1"};
    objects.push_back(video);
  }
  const auto vars =
      Run(objects, {{"tone.wav", PcmWav(300)}, {"clip.avi", RawAvi(32, 24, 5, 10)}}, {}, 1500);
  EXPECT_EQ(Var(vars, "#sound"), "1") << run_.err;
  EXPECT_EQ(Var(vars, "#last"), "1");
  EXPECT_EQ(Var(vars, "#first"), "(unset)");
}

TEST_F(MediaPlaybackTest, AVideoHidesAtItsEndOrWhenStoppedAndStaysWhileLooping) {
  // Playing does not show a video that is hidden, as it is when it does not start with its page.
  const char* const kShowAndPlay = "10(\"v\",\"\").4(1)\n10(\"v\",\"\").54";
  // Probed by a timer after the half-second clip has ended.
  const Json probe = TimerJson("probe", 1200, {"!shown=@45%(\"v\")", "#state=@47%(\"v\")"});
  struct Case {
    const char* name;
    bool loop;
    std::vector<std::string> exec;
    const char* shown;
    const char* state;  // 0 not ready, 1 playing
  } cases[] = {
      {"ended", false, {kShowAndPlay}, "False", "0"},
      {"stopped", false, {kShowAndPlay, "10(\"v\",\"\").56"}, "False", "0"},
      {"looping", true, {kShowAndPlay}, "True", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json video = VideoJson("v", "clip.avi", 10, 10, 64, 48);
    video["switches"]["Loop"] = c.loop;
    const auto vars = Run({probe, video}, {{"clip.avi", RawAvi(32, 24, 5, 10)}}, c.exec, 1800);
    EXPECT_EQ(Var(vars, "!shown"), c.shown) << run_.err;
    EXPECT_EQ(Var(vars, "#state"), c.state);
  }
}

TEST_F(MediaPlaybackTest, SeekingPastTwoToThe31HundredNanosecondsAndThePositionVariables) {
  const Json sound = SoundJson("s", "long.wav");
  // 5 min 10 s; 300000 ms is 3e9 units of 100 ns.
  // Seeking needs a file in the graph: loaded, not played.
  const std::string load = "10(\"s\",\"\").57(\"" + MediaPath("long.wav") + "\")";
  // Paused as soon as the tracker has published, so that a slow start (the media libraries
  // load with the first play) neither misses the variables nor plays far past the seek.
  const Json pause_once_published =
      TimerJson("probe", 50, {"0(#_s_totalmss>0)", "10(\"s\",\"\").55", "1"});
  const auto vars = Run({sound, pause_once_published}, {{"long.wav", PcmWav(310000, 2000)}},
                        {load + "\n10(\"s\",\"\").79(300000)"}, 5000);
  EXPECT_GE(Number(vars, "#_s_mss"), 300000) << run_.err;
  EXPECT_LT(Number(vars, "#_s_mss"), 303000);
  EXPECT_EQ(Var(vars, "#_s_min"), "5");
  EXPECT_EQ(Var(vars, "#_s_hour"), "0");
  EXPECT_LE(Number(vars, "#_s_sec"), 2);
  EXPECT_EQ(Var(vars, "$_s_pos").substr(0, 7), "00:05:0");
  EXPECT_EQ(Var(vars, "#_s_totalmss"), "310000");
  EXPECT_EQ(Var(vars, "$_s_totalpos"), "00:05:10");
}

TEST_F(MediaPlaybackTest, VolumeIsClampedAndReadBack) {
  const auto vars = Run({SoundJson("s", "tone.wav")}, {{"tone.wav", PcmWav(100)}},
                        {"10(\"s\",\"\").50(20000)\n#high=@46%(\"s\")\n"
                         "10(\"s\",\"\").50(-3)\n#low=@46%(\"s\")\n"
                         "10(\"s\",\"\").50(2500)\n#mid=@46%(\"s\")"},
                        300);
  EXPECT_EQ(Var(vars, "#high"), "10000") << run_.err;
  EXPECT_EQ(Var(vars, "#low"), "0");
  EXPECT_EQ(Var(vars, "#mid"), "2500");
}

TEST_F(MediaPlaybackTest, TheFormatsOfRealDiscsPlayToTheirEnd) {
  struct Case {
    const char* file;
    std::string bytes;
  } cases[] = {
      {"tone.wav", PcmWav(300)},
      {"adpcm.wav", ImaAdpcmWav(300)},
      {"song.mid", MidiFile(500)},
      {"clip.avi", RawAvi(32, 24, 4, 10, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Json sound = SoundJson("s", c.file);
    sound["properties"]["evntStart"] = {"#started=1"};
    sound["properties"]["evntFinish"] = {"#finished=1"};
    const auto vars = Run({sound}, {{c.file, c.bytes}}, {"10(\"s\",\"\").54"}, 2000);
    EXPECT_EQ(Var(vars, "#started"), "1") << run_.err;
    EXPECT_EQ(Var(vars, "#finished"), "1");
  }
}

TEST_F(MediaPlaybackTest, AFileNothingCanPlayFailsThePlayCommandAndThePresentationGoesOn) {
  for (const char* file : {"undecodable.avi", "missing.wav"}) {
    SCOPED_TRACE(file);
    std::map<std::string, std::string> media;
    if (std::string(file) == "undecodable.avi") media[file] = AviWithUnknownVideoCodec(5);
    // The error ends the --exec text; a timer shows that the presentation still runs.
    const auto vars = Run({TimerJson("later", 500, {"#after=1"}), SoundJson("s", file)}, media,
                          {"10(\"s\",\"\").54"}, 1500);
    EXPECT_EQ(run_.exit_code, 2);
    EXPECT_NE(run_.err.find("Line #1: "), std::string::npos) << run_.err;
    EXPECT_NE(run_.err.find(std::string("D:\\project\\") + file), std::string::npos) << run_.err;
    EXPECT_EQ(Var(vars, "#after"), "1");
  }
}

}  // namespace
}  // namespace orvessa::integration
