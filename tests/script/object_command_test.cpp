#include "script/object_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "script/commands.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "test_host.h"
#include "text/ascii_case.h"

namespace orvessa::script {
namespace {

// Two pages; page 2 ("Second") holds the object "list" and page 1 the object "both", as does
// page 2. Records the operations handed over, with their first argument as text.
class ObjectHost : public TestHost {
 public:
  ObjectHost() { pages = {"Main", "Second"}; }

  struct Call {
    int page;
    std::string name;
    int code;
    std::string first_argument;
  };
  std::vector<Call> calls;

  int FindPageByName(std::string_view name) override {
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (text::AsciiEqualIgnoringCase(pages[i], name)) return static_cast<int>(i) + 1;
    }
    return -1;
  }
  bool ObjectExists(int page, std::string_view name) override {
    return name == "both" || (page == 2 && name == "list");
  }
  void DoObjAction(int page, std::string_view name, const ObjectOperation& operation) override {
    calls.push_back({page, std::string(name), operation.Code(), operation.Text(1)});
  }
};

struct CommandCase {
  const char* line;
  int current_page;
  std::optional<int> page;  // of the handed-over operation; none when nothing is handed over
  const char* name;
  int code;
  const char* first_argument;
};

class ObjectCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ObjectCommandTest, FindsThePageAndObjectAndHandsOverTheOperation) {
  ObjectHost host;
  Runtime runtime(host);
  runtime.values.SetStringVar("p", "second");
  host.current_page = GetParam().current_page;
  DoAction(runtime, ScriptTarget{}, GetParam().line, 0);
  if (!GetParam().page) {
    EXPECT_TRUE(host.calls.empty());
    return;
  }
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].page, *GetParam().page);
  EXPECT_EQ(host.calls[0].name, GetParam().name);
  EXPECT_EQ(host.calls[0].code, GetParam().code);
  EXPECT_EQ(host.calls[0].first_argument, GetParam().first_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ObjectCommandTest,
    ::testing::Values(CommandCase{"10(\"list\",\"Second\").12(\"x\")", 1, 2, "list", 12, "x"},
                      // The page name is a text expression and found without regard to case.
                      CommandCase{"10(\"li\" + \"st\", $p).12($p)", 1, 2, "list", 12, "second"},
                      // An empty page name is the page on show.
                      CommandCase{"10(\"both\",\"\").5", 2, 2, "both", 5, ""},
                      CommandCase{"10(\"both\",\"\").5", 1, 1, "both", 5, ""},
                      CommandCase{" 10 ( \"both\" , \"Main\" ) . 12(\"a, b\")", 2, 1, "both", 12,
                                  "a, b"},
                      // No such object on that page, or no such page: nothing happens.
                      CommandCase{"10(\"list\",\"Main\").95(2)", 1, std::nullopt, "", 0, ""},
                      CommandCase{"10(\"both\",\"Nowhere\").x", 1, std::nullopt, "", 0, ""}));

TEST(ObjectCommand, AnOperationCodeThatIsNoNumberFails) {
  ObjectHost host;
  Runtime runtime(host);
  try {
    DoAction(runtime, ScriptTarget{}, "10(\"both\",\"\").x5(1)", 0);
    FAIL() << "no error";
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "'x5' is not a valid integer value");
  }
  EXPECT_TRUE(host.calls.empty());
}

TEST(ObjectOperation, ArgumentsAreEvaluatedWhenAskedAndRounded) {
  TestHost host;
  Runtime runtime(host);
  runtime.values.SetNumberVar("top", 10);
  const ObjectOperation move(runtime, "7(#top+2.5,1/0)");
  EXPECT_EQ(move.Code(), 7);
  EXPECT_EQ(move.Number(1), 12);  // 12.5, ties to even
  EXPECT_THROW(move.Number(2), ScriptError);

  struct FlagCase {
    const char* text;
    bool flag;
  } flags[] = {{"4(1)", true}, {"4(0)", false}, {"4(0.6)", true}, {"4(-1)", false}};
  for (const auto& c : flags) EXPECT_EQ(ObjectOperation(runtime, c.text).Flag(1), c.flag) << c.text;
}

}  // namespace
}  // namespace orvessa::script
