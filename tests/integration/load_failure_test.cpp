#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

constexpr const char* kCannotLoad = "Application could not be intialized";
constexpr const char* kCorrupted = "Executable file is corrupted.";

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Where the packed container's scrambled magic "KVC" begins; npos unless exactly one place
// in the file fits one of the keys 1 to 99.
std::size_t MagicOffset(const std::string& bytes) {
  std::size_t found = std::string::npos;
  for (std::size_t i = 0; i + 3 <= bytes.size(); ++i) {
    const auto key = static_cast<unsigned char>(bytes[i] - 'K');
    if (key < 1 || key > 99) continue;
    if (static_cast<unsigned char>(bytes[i + 1] - 'V') != key) continue;
    if (static_cast<unsigned char>(bytes[i + 2] - 'C') != key) continue;
    if (found != std::string::npos) return std::string::npos;
    found = i;
  }
  return found;
}

struct BrokenFile {
  const char* why;
  std::string bytes;
  const char* message;
};

// A packed presentation spoilt three ways; both --dump and playing must refuse each one.
class LoadFailureTest : public PlayerTest {
 protected:
  void SetUp() override {
    const std::string packed = ReadBytes(Pack(ProjectJson({PageJson("Main", 200, 100)})));
    ASSERT_FALSE(packed.empty());
    const std::size_t magic = MagicOffset(packed);
    ASSERT_NE(magic, std::string::npos);
    cases = {
        {"a text file is no program", "not a presentation\n", kCannotLoad},
        // The unscrambled magic would need key 0, which the key search never tries.
        {"a container that fits no key", std::string(packed).replace(magic, 3, "KVC"), kCannotLoad},
        {"an appended block shorter than its trailer", packed + std::string("\x02\x00\x00\x00", 4),
         kCorrupted},
    };
  }

  std::vector<BrokenFile> cases;
};

TEST_F(LoadFailureTest, DumpPrintsTheWarningAndExitsOne) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const ProcessResult run = RunPlayer({"--dump", folder_.Write("broken.exe", c.bytes).string()});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

TEST_F(LoadFailureTest, PlayingPrintsTheWarningAndExitsOne) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const ProcessResult run = Play(folder_.Write("broken.exe", c.bytes));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace orvessa::integration
