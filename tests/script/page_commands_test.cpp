/*
 * Tests the page commands, which set the host's last-window flag and ask it to show a page by
 * name, using PageHost, a three-page TestHost that records both. Each table row gives a line, the
 * page on show and the names it must show.
 */
#include "script/page_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/commands.h"
#include "script/runtime.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

// Three pages; records the flag and the pages asked for.
class PageHost : public TestHost {
 public:
  PageHost() { pages = {"Main", "Second", "Third"}; }

  bool flag = false;
  std::vector<std::string> shown;

  void SetLastWindowFlag() override { flag = true; }
  void ShowPageByName(std::string_view name) override { shown.emplace_back(name); }
};

struct PageCase {
  const char* line;
  int current_page;
  std::vector<std::string> shown;
};

class PageCommandTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageCommandTest, SetsTheFlagAndShowsThePage) {
  PageHost host;
  Runtime runtime(host);
  runtime.values.SetStringVar("p", "Third");
  // current_page is one-based: next from page 1 shows Second, previous from page 2 shows Main, and
  // next from page 3 or previous from page 1 shows nothing.
  host.current_page = GetParam().current_page;
  DoAction(runtime, ScriptTarget{}, GetParam().line, 0);
  EXPECT_TRUE(host.flag);
  EXPECT_EQ(host.shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PageCommandTest,
    ::testing::Values(PageCase{"11", 3, {"Main"}}, PageCase{"12", 1, {"Third"}},
                      PageCase{"13", 1, {"Second"}}, PageCase{"14", 2, {"Main"}},
                      PageCase{"15($p)", 1, {"Third"}},
                      // Past either end nothing is shown, but the flag still goes on.
                      PageCase{"13", 3, {}}, PageCase{"14", 1, {}}));

TEST(PageCommand, OtherNumbersAreNotPageChanges) {
  PageHost host;
  Runtime runtime(host);
  // Neither line is a page change, so the flag stays off and no page is asked for.
  for (const char* line : {"10(\"x\")", "16"}) DoAction(runtime, ScriptTarget{}, line, 0);
  EXPECT_FALSE(host.flag);
  EXPECT_TRUE(host.shown.empty());
}

}  // namespace
}  // namespace orvessa::script
