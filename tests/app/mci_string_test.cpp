/*
 * Tests the parser that turns MCI command strings into MciRequest values: the open, play, pause,
 * resume, stop, seek, close and door forms it accepts, and the strings it must refuse by returning
 * no value. Keywords match in any letter case, while file names and aliases keep theirs.
 */
#include "app/media/mci_string.h"

#include <gtest/gtest.h>

namespace orvessa::app {
namespace {

// Builds the expected open request; members not named keep their defaults, so an empty type stands
// for none given.
MciRequest OpenRequest(std::string file, std::string alias, std::string type = "") {
  return {.verb = MciVerb::kOpen, .alias = alias, .file = file, .device_type = type};
}

MciRequest PlayRequest(std::string alias, std::optional<std::int64_t> from,
                       std::optional<std::int64_t> to, bool wait) {
  // An unset from or to stays an empty optional, distinct from a position of 0.
  return {.verb = MciVerb::kPlay, .alias = alias, .from_ms = from, .to_ms = to, .wait = wait};
}

MciRequest AliasRequest(MciVerb verb, std::string alias) {
  return {.verb = verb, .alias = alias};
}

TEST(MciStringTest, ParsesTheFormsPresentationsUse) {
  // Options after the file or alias may come in any order, as the play cases with wait, to and
  // from show.
  const std::pair<const char*, MciRequest> cases[] = {
      {"open D:\\snd\\a.wav alias snd", OpenRequest("D:\\snd\\a.wav", "snd")},
      {"open a.mid type sequencer alias m", OpenRequest("a.mid", "m", "sequencer")},
      {"open a.mid alias m type sequencer", OpenRequest("a.mid", "m", "sequencer")},
      // Quotes keep blanks in a path, and blanks of any kind and number separate words.
      {"open \"D:\\my music\\a b.mp3\" type mpegvideo alias song",
       OpenRequest("D:\\my music\\a b.mp3", "song", "mpegvideo")},
      {"  OPEN\ta.wav\t ALIAS  Snd  ", OpenRequest("a.wav", "Snd")},
      // A quoted keyword is a file name.
      {"open \"alias\" alias x", OpenRequest("alias", "x")},
      {"play snd", PlayRequest("snd", std::nullopt, std::nullopt, false)},
      {"Play Snd From 0 To 1500 Wait", PlayRequest("Snd", 0, 1500, true)},
      {"play snd wait to 20 from 10", PlayRequest("snd", 10, 20, true)},
      {"play snd to 300", PlayRequest("snd", std::nullopt, 300, false)},
      {"pause snd", AliasRequest(MciVerb::kPause, "snd")},
      {"RESUME snd", AliasRequest(MciVerb::kResume, "snd")},
      {"stop snd", AliasRequest(MciVerb::kStop, "snd")},
      {"seek snd to START", AliasRequest(MciVerb::kSeekToStart, "snd")},
      {"close snd", AliasRequest(MciVerb::kClose, "snd")},
      {"close ALL", MciRequest{.verb = MciVerb::kCloseAll}},
      {"close \"all\"", AliasRequest(MciVerb::kClose, "all")},
      {"set cdaudio door open", MciRequest{.verb = MciVerb::kOpenDoor}},
      {"Set CDAudio Door Closed", MciRequest{.verb = MciVerb::kCloseDoor}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    // A failed parse stops the case through ASSERT, so the comparison never reads an empty
    // optional.
    const auto request = ParseMciString(text);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(*request, expected);
  }
}

TEST(MciStringTest, RefusesWhatIsOutsideThoseForms) {
  // Refused among others: an open without an alias, repeated options, unknown words, an empty
  // quoted file, door settings on devices other than cdaudio, and positions that are negative,
  // fractional, quoted or beyond the 64-bit range.
  const char* const cases[] = {
      "",
      "   ",
      // Other commands and other forms of known ones.
      "status snd mode",
      "open cdaudio",
      "open a.wav",
      "open a.wav type waveaudio",
      "open a.wav alias",
      "open a.wav alias x alias y",
      "open a.wav type waveaudio type sequencer alias x",
      "open a.wav shareable alias x",
      "open \"\" alias x",
      "play",
      "play snd notify",
      "play snd from",
      "play snd from 1 from 2",
      "play snd wait wait",
      "pause",
      "stop snd now",
      "close",
      "close snd all",
      "seek snd to end",
      "seek snd to 100",
      "set cdaudio door ajar",
      "set cdaudio door open wait",
      "set waveaudio door open",
      // Positions are whole, non-negative milliseconds.
      "play snd from -1",
      "play snd to 1.5",
      "play snd to 1e3",
      "play snd to \"100\"",
      "play snd to 99999999999999999999",
      // A quote must close and end its word.
      "open \"D:\\a.wav alias x",
      "open \"a\"b.wav alias x",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Each case must give no request at all rather than a partial one.
    EXPECT_FALSE(ParseMciString(text).has_value());
  }
}

}  // namespace
}  // namespace orvessa::app
