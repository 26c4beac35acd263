/*
 * Tests the plugin wire format at two layers. Encode and Decode turn a Request or Reply into bytes
 * and back. SendFrame and ReceiveFrame carry such byte strings over a socket as length-prefixed
 * frames, and a short read, a closed peer or an impossible length ends in nullopt or false.
 */
#include "services/plugin_wire.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <thread>

#include "services/unique_fd.h"

namespace orvessa::services::plugin_wire {
namespace {

TEST(PluginWireTest, MessagesComeBackAsTheyWentAndTruncatedOrPaddedOnesDoNot) {
  // The negative number, the text with an embedded NUL and the high byte check that every field
  // survives as raw bytes.
  const Request request{CallKind::kDrawPixels, "Draw", -7, std::string("a\0b\xE1", 4), 640, 480};
  const Reply reply{Outcome::kFailed, 1LL << 40, "exception: boom"};
  const std::string request_bytes = Encode(request);
  const std::string reply_bytes = Encode(reply);
  EXPECT_EQ(DecodeRequest(request_bytes), request);
  EXPECT_EQ(DecodeReply(reply_bytes), reply);

  // Decoding demands an exact length: one byte short and one byte extra are both refused.
  EXPECT_EQ(DecodeRequest(request_bytes.substr(0, request_bytes.size() - 1)), std::nullopt);
  EXPECT_EQ(DecodeRequest(request_bytes + '\0'), std::nullopt);
  EXPECT_EQ(DecodeReply(reply_bytes.substr(0, reply_bytes.size() - 1)), std::nullopt);
  EXPECT_EQ(DecodeReply(reply_bytes + '\0'), std::nullopt);
  std::string unknown_kind = request_bytes;
  // The first byte holds the kind, and one past kGetText must be refused rather than cast to an
  // enum value.
  unknown_kind[0] = static_cast<char>(static_cast<int>(CallKind::kGetText) + 1);
  EXPECT_EQ(DecodeRequest(unknown_kind), std::nullopt);
  std::string unknown_outcome = reply_bytes;
  unknown_outcome[0] = static_cast<char>(static_cast<int>(Outcome::kFailed) + 1);
  EXPECT_EQ(DecodeReply(unknown_outcome), std::nullopt);
}

TEST(PluginWireTest, FramesCrossASocketWholeAndAClosedOrLyingPeerEndsTheRead) {
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  UniqueFd near(ends[0]), far(ends[1]);

  // SendFrame would block once the socket buffer fills, so the reader thread must drain it at the
  // same time.
  const std::string large(300000, 'x');  // more than the socket holds at once
  std::optional<std::string> received;
  std::thread reader([&] { received = ReceiveFrame(far.get(), nullptr); });
  EXPECT_TRUE(SendFrame(near.get(), large, nullptr));
  reader.join();
  EXPECT_EQ(received, large);

  EXPECT_TRUE(SendFrame(near.get(), "", nullptr));
  EXPECT_EQ(ReceiveFrame(far.get(), nullptr), "");

  // A length prefix of all 0xFF bytes must not start a huge read; ReceiveFrame refuses it.
  const char too_long[] = {'\xFF', '\xFF', '\xFF', '\xFF'};
  ASSERT_EQ(::send(near.get(), too_long, sizeof too_long, 0), 4);
  EXPECT_EQ(ReceiveFrame(far.get(), nullptr), std::nullopt);

  // The prefix declares eight payload bytes but only two follow, and closing near makes the read
  // hit end of stream.
  const char cut_short[] = {'\x08', '\0', '\0', '\0', 'a', 'b'};
  ASSERT_EQ(::send(near.get(), cut_short, sizeof cut_short, 0), 6);
  near.Reset();
  EXPECT_EQ(ReceiveFrame(far.get(), nullptr), std::nullopt);
  // With the other end closed, the test expects SendFrame to report false rather than end the
  // process.
  EXPECT_FALSE(SendFrame(far.get(), "to no one", nullptr));
}

}  // namespace
}  // namespace orvessa::services::plugin_wire
