#include "text/one_line.h"

#include <gtest/gtest.h>

namespace orvessa::text {
namespace {

TEST(OneLineText, LineBreaksAndControlBytesAreWrittenOut) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      // Each kind of line break is one "\n", also at the ends and twice in a row.
      {"a\r\nb\rc\nd", "a\\nb\\nc\\nd"},
      {"\n\r\r\n\n\r", "\\n\\n\\n\\n\\n"},
      // Every other byte below 0x20, and DEL, in two upper-case hex digits.
      {std::string_view("\0\t\x1B[31m\x1F\x7F", 9), "\\x00\\x09\\x1B[31m\\x1F\\x7F"},
      // Windows-1256 letters, the space and the backslash stay as they are.
      {"C:\\new \xD3\xE1\xC7\xE3 \x9D\xFF", "C:\\new \xD3\xE1\xC7\xE3 \x9D\xFF"},
      {"", ""},
  };
  for (const auto& [text, line] : cases) EXPECT_EQ(OneLineText(text), line);
}

}  // namespace
}  // namespace orvessa::text
