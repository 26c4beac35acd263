/*
 * Checks WithPaneCallbacks, which rewrites an SWF movie's bytes so that it carries the pane's
 * callbacks and a stop-at-end check. It gives back an optional and no value when the movie cannot
 * be rewritten. The movies come from the SwfMovie fixture. LengthField and Compressed read and
 * build header forms independently of the code under test. The tests search the output for the
 * callback names, the flag variable and the fixture's FSCommand actions to check their order.
 */
#include "app/panes/flash_movie_rewrite.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "media_fixtures/swf_fixture.h"

namespace orvessa::app {
namespace {

using media_fixtures::SwfMovie;
using media_fixtures::SwfScript;

// Reads bytes 4 to 7 as a little-endian length, with byte 7 the most significant. For example 0x20
// 0x01 0x00 0x00 gives 0x0120 = 288.
std::uint32_t LengthField(const std::string& movie) {
  std::uint32_t length = 0;
  for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<std::uint8_t>(movie[4 + i]);
  return length;
}

// Keeps version and length, bytes 3 to 7, so the header still gives the uncompressed size, and
// zlib-compresses everything after byte 8. qCompress puts a 4-byte size in front of the zlib
// stream, which mid(4) drops.
std::string Compressed(const std::string& movie) {
  const QByteArray zlib = qCompress(QByteArray::fromStdString(movie.substr(8)));
  return "CWS" + movie.substr(3, 5) + zlib.mid(4).toStdString();  // without Qt's size prefix
}

// One FSCommand action, "go" with an empty argument, marks where the movie's own actions sit in
// the output.
SwfScript Script() {
  SwfScript script;
  script.fs_commands.push_back({"go", ""});
  return script;
}

TEST(WithPaneCallbacks, AddsTheCallbacksBeforeTheFirstFrameEnds) {
  const std::string movie = SwfMovie(Script());
  const auto result = WithPaneCallbacks(movie);
  ASSERT_TRUE(result);
  // Signature and version stay as they were, and the length field must match the grown size.
  EXPECT_EQ(result->substr(0, 4), movie.substr(0, 4));
  EXPECT_EQ(LengthField(*result), result->size());
  const std::size_t callbacks = result->find(kGetCallback);
  ASSERT_NE(callbacks, std::string::npos);
  EXPECT_NE(result->find(kSetCallback), std::string::npos);
  EXPECT_NE(result->find(kGotoCallback), std::string::npos);
  // The movie's own actions come first, and the movie still ends as it did.
  EXPECT_LT(result->find("FSCommand:go"), callbacks);
  EXPECT_EQ(result->substr(result->size() - 4), movie.substr(movie.size() - 4));
}

// The flag set to "1": its name, then a push of that text.
std::string FlagSetOn() {
  // The length 6 is given because the bytes hold NULs, which would end a plain string literal
  // early.
  return std::string(kStopAtEndVariable) + std::string(
                                               "\0\x96\x03\0\0"
                                               "1",
                                               6);
}

// The stop at the end comes after the last frame's own actions, before that frame ends.
TEST(WithPaneCallbacks, TheLastFrameStopsWhenTheFlagIsSet) {
  SwfScript script = Script();
  script.more_frames = 2;
  // Two more frames make three in all. The last frame's own action is the FSCommand "frame" with
  // argument "3".
  const auto result = WithPaneCallbacks(SwfMovie(script), MovieStart{false, 0});
  ASSERT_TRUE(result);
  EXPECT_NE(result->find(FlagSetOn()), std::string::npos);
  // rfind picks the last mention of the flag, which is the read at the end and not the set near
  // the start.
  const std::size_t flag_read = result->rfind(kStopAtEndVariable);
  // The length 17 is the 15 letters of "FSCommand:frame", the NUL and "3".
  EXPECT_GT(flag_read, result->find(std::string("FSCommand:frame\0"
                                                "3",
                                                17)));
  // Before the final four bytes the fixture ended with, so the check stays inside the last frame.
  EXPECT_LT(flag_read, result->size() - 4);
  // With the loop on the flag is set empty.
  const auto looping = WithPaneCallbacks(SwfMovie(script), MovieStart{true, 0});
  ASSERT_TRUE(looping);
  EXPECT_EQ(looping->find(FlagSetOn()), std::string::npos);
}

TEST(WithPaneCallbacks, AZlibMovieComesOutUncompressedAndTheSame) {
  const std::string movie = SwfMovie(Script());
  // Both results are optionals, so this also requires the compressed input to be accepted.
  EXPECT_EQ(WithPaneCallbacks(Compressed(movie)), WithPaneCallbacks(movie));
}

// Each case must come back with no value and never a partly rewritten movie.
TEST(WithPaneCallbacks, LeavesAloneWhatCannotTakeThem) {
  const std::string movie = SwfMovie(Script());
  struct Case {
    const char* why;
    std::string bytes;
  } cases[] = {
      {"an AVM2 movie", SwfMovie(Script(), true)},
      {"an LZMA movie", "ZWS" + movie.substr(3)},
      {"tags cut short", movie.substr(0, movie.size() - 8)},
      {"a header only", movie.substr(0, 8)},
      {"damaged zlib data", Compressed(movie).substr(0, 20) + std::string(20, 'x')},
      {"not a movie", "GIF89a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithPaneCallbacks(c.bytes), std::nullopt) << c.why;
  }
}

}  // namespace
}  // namespace orvessa::app
