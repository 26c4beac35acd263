/*
 * Tests small text helpers: ASCII-only case mapping and comparison, backslash escapes, XML entity
 * escaping, boolean text, integer flags and registry root names.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/ascii_case.h"
#include "text/booleans.h"
#include "text/escapes.h"
#include "text/reg_root.h"
#include "text/xml_text.h"

namespace orvessa::text {
namespace {

TEST(AsciiCase, OnlyAsciiLettersChange) {
  // Only a to z change; the neighbouring @ [ ` { and bytes above 0x7F stay as they are.
  EXPECT_EQ(AsciiUpper("az@[`{\xE1\xC8"), "AZ@[`{\xE1\xC8");
  EXPECT_EQ(AsciiLower("AZ@[`{\xC8\xE1"), "az@[`{\xC8\xE1");
  EXPECT_TRUE(AsciiEqualIgnoringCase("HKey", "hkEY"));
  EXPECT_FALSE(AsciiEqualIgnoringCase("\xC8", "\xE8"));
  // Texts of different lengths never compare equal.
  EXPECT_FALSE(AsciiEqualIgnoringCase("a", "ab"));
}

TEST(Escapes, UnescapeText) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {"say \\qhi\\q\\brnext \\q\\q", "say \"hi\"\r\nnext \\q"},
      {"\\br\\br", "\\br"},
      {"\\q\\q\\q", "\\q\""},
      {"a\\Qb", "a\\Qb"},  // escapes are case-sensitive
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UnescapeText(c.text), c.expected);
  }
}

TEST(XmlText, TheFiveReservedCharactersBecomeEntitiesAndNothingElseChanges) {
  // Bytes above 0x7F pass through unchanged.
  EXPECT_EQ(XmlEscaped("a<b>&\"c\" 'd' \xd8\xb3"),
            "a&lt;b&gt;&amp;&quot;c&quot; &apos;d&apos; \xd8\xb3");
  EXPECT_EQ(XmlEscaped(""), "");
}

TEST(Booleans, TextToBoolAcceptsExactlyThreeSpellings) {
  // Only these exact byte sequences are true. A different case, a blank, another number, or a
  // prefix of the third spelling gives false.
  for (const char* yes : {"true", "1", "\xC8\xE1\xE5"}) {
    EXPECT_TRUE(TextToBool(yes)) << yes;
  }
  for (const char* no : {"True", "TRUE", "", " true", "yes", "2", "\xC8\xE1"}) {
    EXPECT_FALSE(TextToBool(no)) << no;
  }
  // BoolToText writes capitalised words.
  EXPECT_EQ(BoolToText(true), "True");
  EXPECT_EQ(BoolToText(false), "False");
}

TEST(Booleans, IntegerFlags) {
  EXPECT_TRUE(IsPositive(1));
  EXPECT_FALSE(IsPositive(0));
  EXPECT_FALSE(IsPositive(-3));
  // Zero and negative even numbers count as even.
  EXPECT_TRUE(IsEven(0));
  EXPECT_TRUE(IsEven(-2));
  EXPECT_FALSE(IsEven(-3));
  EXPECT_FALSE(IsEven(3));
}

TEST(RegRoot, NamesInAnyCase) {
  EXPECT_EQ(RegRootFromName("hkey_local_machine"), RegRoot::LocalMachine);
  EXPECT_EQ(RegRootFromName("HKEY_CURRENT_USER"), RegRoot::CurrentUser);
  EXPECT_EQ(RegRootFromName("Hkey_Dyn_Data"), RegRoot::DynData);
  // Short forms and names with trailing blanks give RegRoot::None.
  EXPECT_EQ(RegRootFromName("HKLM"), RegRoot::None);
  EXPECT_EQ(RegRootFromName("HKEY_USERS "), RegRoot::None);
}

}  // namespace
}  // namespace orvessa::text
