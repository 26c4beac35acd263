/*
 * Checks the block appended after an executable image and closed by a four-byte trailer holding
 * the block's length plus the trailer's own four bytes. ReadAppendedBlock and
 * ReadAppendedBlockFrom must agree on the file and in-memory forms. AppendBlock stacks blocks so
 * that only the last one is read. A lock held by another writer, or a missing file, changes the
 * outcome.
 */
#include "container/appended_block.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "container/container_error.h"
#include "pe_samples.h"

namespace orvessa::container {
namespace {

using namespace std::string_literals;

// The four trailer bytes holding value, laid out by Put32.
std::string Trailer(std::uint32_t value) {
  std::string bytes(4, '\0');
  Put32(bytes, 0, value);
  return bytes;
}

class AppendedBlockTest : public ::testing::Test {
 protected:
  services::TempFolder folder_;
};

TEST_F(AppendedBlockTest, TrailerDecidesThePayload) {
  const std::string image = "MZ image bytes";
  const std::string corrupted = "Executable file is corrupted.";
  // A trailer below 4 cannot even count itself and is an error. One larger than the file just
  // means no block. So a trailer of 9 over five payload bytes yields them, zero byte included, and
  // a trailer of 4 yields an empty payload.
  const struct {
    const char* why;
    std::string file;
    std::optional<std::string> payload;  // nothing: no block
    std::string error;
  } cases[] = {
      {"trailer 0", image + Trailer(0), {}, corrupted},
      {"trailer 3", image + Trailer(3), {}, corrupted},
      {"trailer 4 holds nothing", image + Trailer(4), "", ""},
      {"payload with zero bytes", image + "1\r\n\0x"s + Trailer(9), "1\r\n\0x"s, ""},
      {"block is the whole file", "0abc" + Trailer(8), "0abc", ""},
      {"trailer one past the file", "0abc" + Trailer(9), {}, ""},
      {"trailer near 4 GiB", image + Trailer(0xFFFFFFFF), {}, ""},
      {"file shorter than a trailer", "abc", {}, ""},
      {"empty file", "", {}, ""},
  };
  for (const auto& c : cases) {
    const std::filesystem::path file = folder_.Write("case.exe", c.file);
    // The file and the in-memory forms must agree.
    for (const bool from_file : {true, false}) {
      // Starting non-empty shows that the payload is replaced, not appended to, when a block is
      // found.
      std::string payload = "stale";
      try {
        const bool found =
            from_file ? ReadAppendedBlock(file, payload) : ReadAppendedBlockFrom(c.file, payload);
        EXPECT_TRUE(c.error.empty()) << c.why << ": no error";
        EXPECT_EQ(found, c.payload.has_value()) << c.why;
        if (found) {
          EXPECT_EQ(payload, *c.payload) << c.why;
        }
      } catch (const ContainerError& error) {
        EXPECT_EQ(error.what(), c.error) << c.why;
      }
    }
  }
}

TEST_F(AppendedBlockTest, LastAppendedBlockWins) {
  const std::filesystem::path file = folder_.Write("player.exe", "MZ image");
  ASSERT_TRUE(AppendBlock(file, "1\r\nfirst"));
  ASSERT_TRUE(AppendBlock(file, "0second"));
  std::string payload;
  ASSERT_TRUE(ReadAppendedBlock(file, payload));
  EXPECT_EQ(payload, "0second");
  // Each block carries its own trailer: the 8-byte first payload gets 12 and the 7-byte second
  // gets 11, and the reader sees only the last.
  EXPECT_EQ(ReadWholeFile(file), "MZ image1\r\nfirst" + Trailer(12) + "0second" + Trailer(11));
}

TEST_F(AppendedBlockTest, FileLockedByAWriterIsInUse) {
  const std::filesystem::path file = folder_.Write("player.exe", "MZ" + Trailer(4));
  const int writer = ::open(file.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  // An exclusive flock on another descriptor makes both reading and appending throw until it is
  // released.
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  std::string payload;
  EXPECT_THROW(ReadAppendedBlock(file, payload), ContainerError);
  EXPECT_THROW(AppendBlock(file, "1"), ContainerError);
  ::close(writer);
  EXPECT_TRUE(ReadAppendedBlock(file, payload));
  EXPECT_TRUE(AppendBlock(file, "1"));
}

TEST_F(AppendedBlockTest, MissingFileHasNoBlock) {
  const std::filesystem::path missing = folder_.path() / "missing.exe";
  std::string payload;
  EXPECT_FALSE(ReadAppendedBlock(missing, payload));
  // Appending to a missing file fails without creating it.
  EXPECT_FALSE(AppendBlock(missing, "1"));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace orvessa::container
