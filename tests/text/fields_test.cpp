#include "text/fields.h"

#include <gtest/gtest.h>

#include <string>

namespace orvessa::text {
namespace {

TEST(Fields, GetField) {
  struct Case {
    std::string text, separator;
    int n;
    std::string expected;
  };
  const Case cases[] = {
      {"a;b;c", ";", 1, "a"},
      {"a;b;c", ";", 2, "b"},
      {"a;b;c", ";", 3, "c"},
      {"a;b;c", ";", 4, ""},
      {"a;b;c", ";", 0, ""},
      {"a;b;c;", ";", 3, "c"},
      {"a;;c", ";", 2, ""},
      {"", ";", 1, ""},
      // A longer separator keeps the legacy arithmetic and drops a character of the field.
      {"ab::cd::", "::", 2, "c"},
      {"a;b", "", 1, "a;b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " n=" + std::to_string(c.n));
    EXPECT_EQ(GetField(c.text, c.separator, c.n), c.expected);
  }
}

TEST(Fields, FieldCountAndIndex) {
  EXPECT_EQ(FieldCount("a;b;c", ";"), 3);
  EXPECT_EQ(FieldCount("a;b;", ";"), 2);
  EXPECT_EQ(FieldCount("", ";"), 1);

  EXPECT_EQ(FieldIndex("a;b;c", ";", "c"), 3);
  EXPECT_EQ(FieldIndex("a;b;c", ";", "d"), 0);
  EXPECT_EQ(FieldIndex("a;;b", ";", ""), 2);
  EXPECT_EQ(FieldIndex("a;b", ";", "a;b"), 0);
  EXPECT_EQ(FieldIndex("ab::cd", "::", ":cd"), 2);  // the rest resumes one character on
}

}  // namespace
}  // namespace orvessa::text
