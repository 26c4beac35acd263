/*
 * Checks the blank-stripping helpers: only the space character goes, never tabs or line breaks,
 * and a kept prefix or quoted text keeps its blanks.
 */
#include "text/strip.h"

#include <gtest/gtest.h>

namespace orvessa::text {
namespace {

TEST(Strip, BlanksOnlyNeverTabsOrLineBreaks) {
  EXPECT_EQ(StripSpaces(" a b ", false), "ab");
  EXPECT_EQ(StripSpaces(" a b ", true), "a b ");
  EXPECT_EQ(StripSpaces(" \ta\r\n", false), "\ta\r\n");
  EXPECT_EQ(StripSpaces("   ", true), "");
  EXPECT_EQ(StripTrailingSpaces(" a  "), " a");
  EXPECT_EQ(StripTrailingSpaces("  "), "");
}

TEST(Strip, LeadingSpacesAfterKeepsThePrefix) {
  EXPECT_EQ(StripLeadingSpacesAfter("x =   \"v\"", 3), "x =\"v\"");
  EXPECT_EQ(StripLeadingSpacesAfter("  ab", 0), "ab");
  EXPECT_EQ(StripLeadingSpacesAfter("ab", 5), "ab");
}

TEST(Strip, UnquotedSpacesKeepQuotedOnes) {
  EXPECT_EQ(StripUnquotedSpaces("x = \"a b\""), "x=\"a b\"");
  // Quotes toggle: the blanks in " b " sit between the second and third quote, so they go.
  EXPECT_EQ(StripUnquotedSpaces("\"a \" b \" c\""), "\"a \"b\" c\"");
}

}  // namespace
}  // namespace orvessa::text
