/*
 * Packs the demo project with the pack tool and plays or dumps the result through the player. One
 * test checks that dump, extract and repack give the same dump with four pages. Another plays with
 * screenshots of pages 1 to 3 and checks their colours and printed variables. A third checks that
 * a "kv:" link in the web page pane switches the page.
 */
#include <gtest/gtest.h>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

const char* const kDemoJson = ORVESSA_DEMO_JSON;

class DemoTest : public PlayerTest {
 protected:
  // Failure is recorded with EXPECT, so the caller goes on with a path that may not have been
  // written.
  std::filesystem::path PackDemo(const std::string& name) {
    const auto exe = folder_.path() / name;
    const ProcessResult packed = RunProcess(kPack, {kDemoJson, "-o", exe.string()});
    EXPECT_EQ(packed.exit_code, 0) << packed.err;
    return exe;
  }
};

TEST_F(DemoTest, DumpPackDumpIsTheIdentity) {
  const auto first = PackDemo("demo.exe");
  const ProcessResult dumped = RunPlayer({"--dump", first.string()});
  ASSERT_EQ(dumped.exit_code, 0) << dumped.err;

  // --extract writes the dump beside the media it names, so that it packs again.
  const auto extracted = folder_.path() / "extracted";
  const ProcessResult extract = RunPlayer({"--extract", extracted.string(), first.string()});
  ASSERT_EQ(extract.exit_code, 0) << extract.err;
  // Packing the extracted project.json proves that the dump and the media written beside it are
  // enough to build the presentation again.
  const auto second = folder_.path() / "again.exe";
  const ProcessResult repacked =
      RunProcess(kPack, {(extracted / "project.json").string(), "-o", second.string()});
  ASSERT_EQ(repacked.exit_code, 0) << repacked.err;

  const ProcessResult dumped_again = RunPlayer({"--dump", second.string()});
  ASSERT_EQ(dumped_again.exit_code, 0) << dumped_again.err;
  // Identical dump text for the original and the repack shows nothing was lost on the way round.
  EXPECT_EQ(dumped.out, dumped_again.out);
  EXPECT_EQ(Json::parse(dumped.out)["pages"].size(), 4u);
}

TEST_F(DemoTest, PlaysEveryPageWithoutAScriptError) {
  const auto demo = PackDemo("demo.exe");
  const auto shot_file = [&](int page) {
    return (folder_.path() / ("page" + std::to_string(page) + ".png")).string();
  };
  std::vector<std::string> options = {"--print-vars"};
  for (int page = 1; page <= 3; ++page) {
    options.push_back("--screenshot");
    // Each screenshot option takes "page=file", for example "1=" followed by the path of page1.png
    // in the fixture folder.
    options.push_back(std::to_string(page) + "=" + shot_file(page));
  }
  const ProcessResult run = Play(demo, options, 1500);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto vars = PrintedVariables(run.out);
  EXPECT_EQ(vars.at("#visits"), "1");
  EXPECT_EQ(vars.at("$greeting"), "Hello - سلام");

  QImage pages[3];
  for (int page = 1; page <= 3; ++page) {
    pages[page - 1] = QImage(QString::fromStdString(shot_file(page)));
    // A wrong size would make the pixel checks below read the wrong places, so the size is
    // asserted first.
    ASSERT_EQ(pages[page - 1].size(), QSize(640, 480)) << "page " << page;
  }
  // The stretched background picture starts deep blue; the logo is a gold disc.
  EXPECT_TRUE(NearColor(pages[0].pixel(2, 2), QColor(20, 40, 110), 30))
      << HexColor(pages[0].pixel(2, 2));
  // Pictures are checked only for nearness to a colour, while the filled shape below must match
  // its hex colour exactly.
  EXPECT_TRUE(NearColor(pages[0].pixel(320, 144), QColor(240, 190, 40), 30))
      << HexColor(pages[0].pixel(320, 144));
  // Page 2's first shape, a filled rectangle.
  EXPECT_EQ(HexColor(pages[1].pixel(70, 90)), "E85D4A");
}

// The web page's pane opens its extracted page, whose "kv:" links name the page to show.
TEST_F(DemoTest, TheWebPagesPlayerLinksShowThePageTheyName) {
  const auto demo = PackDemo("demo.exe");
  // Two scripts run in order, and the loader's debug output goes to stderr, where any "could not
  // open" from the pane would show.
  const ProcessResult run =
      Play(demo,
           {"--exec", "15(\"Web\")", "--exec", "10(\"web\",\"Web\").49(\"kv:Media\")",
            "--print-vars", "--debug", "loader"},
           2500);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(PrintedVariables(run.out)["$chosen"], "Media");
  EXPECT_EQ(run.err.find("could not open"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace orvessa::integration
