/*
 * Tests IniDocument under Windows-style rules. Section and key names match in any case with blanks
 * trimmed, the first matching section and first matching key win, one pair of matching quotes is
 * stripped, and ";" marks a comment only at a line's start. A write rewrites the first matching
 * line as key=value, or else appends the key to the end of its section, or a new section to the
 * end of the file. It keeps the file's line ending and every other byte.
 */
#include "services/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvessa::services {
namespace {

// One lookup: the raw file bytes, the names asked for and the expected value, nullopt when the key
// must not be found.
struct ReadCase {
  const char* file;
  const char* section;
  const char* key;
  std::optional<std::string> value;
};

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, FindsTheValueByTheWindowsRules) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(IniDocument(c.file).Read(c.section, c.key), c.value)
      << "[" << c.section << "] " << c.key << " in:\n"
      << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IniReadTest,
    ::testing::Values(
        ReadCase{"[a]\r\nk=v\r\n", "a", "k", "v"},
        ReadCase{"[a]\nk=v", "a", "k", "v"},                          // LF, no final line end
        ReadCase{"[Game]\r\nLevel=3\r\n", "gAME", "LEVEL", "3"},      // any case
        ReadCase{"  [ a ]  \r\n  k  =  v w  \r\n", "a", "k", "v w"},  // blanks around
        ReadCase{"[a]\r\nk=\t v \t\r\n", "a", "k", "v"},
        ReadCase{"[a]\r\nk=\"  quoted  \"\r\n", "a", "k", "  quoted  "},
        ReadCase{"[a]\r\nk='single'\r\n", "a", "k", "single"},
        ReadCase{"[a]\r\nk=\"\"x\"\"\r\n", "a", "k", "\"x\""},  // one pair only
        ReadCase{"[a]\r\nk=\"open\r\n", "a", "k", "\"open"},
        ReadCase{"[a]\r\nk=\"mixed'\r\n", "a", "k", "\"mixed'"},
        ReadCase{"[a]\r\nk=\"\r\n", "a", "k", "\""}, ReadCase{"[a]\r\nk=\r\n", "a", "k", ""},
        ReadCase{"[a]\r\nk=x=y\r\n", "a", "k", "x=y"},  // the first "=" splits
        ReadCase{"[a]\r\nk=v ; not a comment\r\n", "a", "k", "v ; not a comment"},
        ReadCase{"[a]\r\n;k=hidden\r\n", "a", "k", std::nullopt},
        ReadCase{"[a]\r\n  ; k=hidden\r\nk=seen\r\n", "a", "k", "seen"},
        ReadCase{"[a]\r\nk\r\n", "a", "k", std::nullopt},  // no "=": no key
        ReadCase{"[a]\r\nk=1\r\nk=2\r\n", "a", "k", "1"},  // first key wins
        ReadCase{"[a]\r\nK=1\r\nk=2\r\n", "a", "k", "1"},
        ReadCase{"[a]\r\nx=1\r\n[A]\r\nk=2\r\n", "a", "k", std::nullopt},  // first section wins
        ReadCase{"[a]\r\nk=1\r\n[b]\r\nk=2\r\n", "b", "k", "2"},
        ReadCase{"k=before\r\n[a]\r\n", "a", "k", std::nullopt},  // no section yet
        ReadCase{"[a] trailing\r\nk=v\r\n", "a", "k", "v"},
        ReadCase{"[broken\r\nk=v\r\n", "broken", "k", std::nullopt},
        ReadCase{"[a]\r\n[broken\r\nk=v\r\n", "a", "k", "v"},
        ReadCase{"[\xC8\xE5]\r\n\xE4\xC7\xE3=\xD1\xD6\xC7\r\n", "\xC8\xE5", "\xE4\xC7\xE3",
                 "\xD1\xD6\xC7"},
        ReadCase{"[\x9C]\r\nk=oe\r\n", "\x8C", "k", "oe"}, ReadCase{"", "a", "k", std::nullopt}));

// One write: the file before, the names and value written, and the exact bytes expected after.
struct WriteCase {
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyTheTouchedLine) {
  const WriteCase& c = GetParam();
  IniDocument document(c.before);
  document.Write(c.section, c.key, c.value);
  EXPECT_EQ(document.Bytes(), c.after) << c.before;
  // Reading back through the same document checks that the rewritten line parses to the value
  // written.
  EXPECT_EQ(document.Read(c.section, c.key), c.value);  // write, then read the same back
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IniWriteTest,
    ::testing::Values(
        WriteCase{"", "a", "k", "v", "[a]\r\nk=v\r\n"},
        WriteCase{"[a]\r\nk=old\r\n", "A", "K", "new", "[a]\r\nk=new\r\n"},
        WriteCase{"[a]\nk=old\n", "a", "k", "new", "[a]\nk=new\n"},  // LF kept
        WriteCase{"[a]\r\n; note\r\n  k = old  \r\nbare line\r\n", "a", "k", "v",
                  "[a]\r\n; note\r\nk=v\r\nbare line\r\n"},
        WriteCase{"[a]\r\nk=1\r\nk=2\r\n", "a", "k", "3", "[a]\r\nk=3\r\nk=2\r\n"},
        WriteCase{"[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "k", "v",
                  "[a]\r\nx=1\r\nk=v\r\n\r\n[b]\r\ny=2\r\n"},  // at the end of its section
        WriteCase{"[a]\r\n[b]\r\n", "a", "k", "v", "[a]\r\nk=v\r\n[b]\r\n"},
        WriteCase{"[a]\r\nx=1", "a", "k", "v", "[a]\r\nx=1\r\nk=v\r\n"},
        WriteCase{"[a]\nx=1", "b", "k", "v", "[a]\nx=1\n[b]\nk=v\n"},
        WriteCase{"; only a comment\r\n", "a", "k", "v", "; only a comment\r\n[a]\r\nk=v\r\n"},
        WriteCase{"[a]\r\nk=1\r\n[A]\r\nk=2\r\n", "a", "k", "9", "[a]\r\nk=9\r\n[A]\r\nk=2\r\n"},
        WriteCase{"[a]\r\n;k=hidden\r\n", "a", "k", "v", "[a]\r\n;k=hidden\r\nk=v\r\n"},
        WriteCase{"[a]\r\nk=1\r\n", "a", "k", "", "[a]\r\nk=\r\n"}));

// The byte-order mark, comment, blank line, padded key and LF-only line must come out byte for
// byte. Only z's line changes, and its new value is written bare without quotes.
TEST(IniDocumentTest, UntouchedBytesSurviveAWrite) {
  const std::string file =
      "\xEF\xBB\xBF; header\r\n\r\n[one]\r\n  spaced = 1 \r\nnoequals\n[two]\r\nz=\"q\"\r\n";
  IniDocument document(file);
  document.Write("two", "z", "changed");
  EXPECT_EQ(
      document.Bytes(),
      "\xEF\xBB\xBF; header\r\n\r\n[one]\r\n  spaced = 1 \r\nnoequals\n[two]\r\nz=changed\r\n");
  EXPECT_EQ(IniDocument(document.Bytes()).Read("one", "spaced"), "1");
}

}  // namespace
}  // namespace orvessa::services
