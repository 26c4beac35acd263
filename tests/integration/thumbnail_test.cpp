/*
 * Turns the installed thumbnailer entry into a command line, using the sizes and files a file
 * manager would fill in, and runs it against the player binary. One test compares the thumbnail of
 * a demo presentation with a screenshot of its first page in size, proportions and centre colour.
 * The other checks that files that are not presentations end quickly with exit code 1 and no
 * picture.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <sstream>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

namespace fs = std::filesystem;

// The command of the installed thumbnailer entry with the file manager's fields filled in.
std::vector<std::string> ThumbnailerCommand(int size, const fs::path& in, const fs::path& out) {
  std::ifstream entry(ORVESSA_THUMBNAILER);
  std::string line;
  // Skips lines until the first one starting with "Exec=".
  while (std::getline(entry, line) && !line.starts_with("Exec=")) {
  }
  // Drops the five characters of "Exec=" and splits the rest on whitespace.
  std::istringstream words(line.substr(5));
  std::vector<std::string> command;
  for (std::string word; words >> word;) {
    for (const auto& [field, value] :
         {std::pair<std::string, std::string>{"%s", std::to_string(size)},
          {"%i", in.string()},
          {"%o", out.string()}}) {
      // Replaces the first occurrence of each field in a word. For example, "%s" becomes "64" when
      // `size` is 64.
      if (const auto at = word.find(field); at != std::string::npos) word.replace(at, 2, value);
    }
    command.push_back(word);
  }
  return command;
}

ProcessResult RunThumbnailer(const std::vector<std::string>& command,
                             const std::map<std::string, std::string>& environment,
                             int timeout_ms) {
  EXPECT_EQ(command.at(0), "orvessa");
  // The entry's program name is replaced by kPlayer, the player binary under test, and the
  // remaining words are passed as its arguments.
  return RunProcess(kPlayer, {command.begin() + 1, command.end()}, environment, timeout_ms);
}

TEST_F(PlayerTest, TheThumbnailIsPageOneScaledToTheRequestedSize) {
  // Page 1 rendered by the player is the reference the thumbnail must match.
  const QImage page = Screenshot(ORVESSA_DEMO_EXE, 1);
  ASSERT_FALSE(page.isNull()) << last_run_.err;
  for (const int size : {64, 256}) {
    const fs::path out = folder_.path() / ("thumb" + std::to_string(size) + ".png");
    const auto run =
        RunThumbnailer(ThumbnailerCommand(size, ORVESSA_DEMO_EXE, out), PlayerEnvironment(), 60000);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const QImage thumbnail(QString::fromStdString(out.string()));
    ASSERT_FALSE(thumbnail.isNull());
    // The longer side equals the requested size, for example 256 for a wider-than-tall page.
    EXPECT_EQ(std::max(thumbnail.width(), thumbnail.height()), size);
    // The width-to-height ratio may differ from the page's by at most 0.05, allowing for rounding
    // in the scaling.
    EXPECT_NEAR(double(thumbnail.width()) / thumbnail.height(),
                double(page.width()) / page.height(), 0.05);
    // The middle of the page survives the scaling.
    const QRgb expected = page.pixel(page.width() / 2, page.height() / 2);
    EXPECT_TRUE(
        NearColor(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2), expected, 40))
        << HexColor(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2)) << " vs "
        << HexColor(expected);
  }
}

TEST_F(PlayerTest, AFileThatIsNotAPresentationGetsNoThumbnailQuickly) {
  // An empty file, plain text, and a file starting with the "MZ" bytes followed by zeros.
  for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
           {"empty.exe", ""},
           {"text.exe", "just some text\n"},
           {"program.exe", "MZ" + std::string(4096, '\0')}}) {
    const fs::path in = folder_.Write(name, bytes);
    const fs::path out = folder_.path() / (name + ".png");
    // Killed after a second, which fails the test: file managers ask about every file.
    const auto run = RunThumbnailer(ThumbnailerCommand(128, in, out), PlayerEnvironment(), 1000);
    // Exit code 1 with no PNG written is the expected refusal.
    EXPECT_EQ(run.exit_code, 1) << name << run.err;
    EXPECT_FALSE(fs::exists(out)) << name;
  }
}

}  // namespace
}  // namespace orvessa::integration
