/*
 * Tests the conversion between Windows-1256 bytes and UTF-8 in both directions. Cp1256ToUtf8
 * decodes, Utf8ToCp1256 encodes and writes "?" for whatever it cannot map, and TryUtf8ToCp1256
 * returns nullopt instead of substituting. Round trips over all 256 byte values, fixed pairs of
 * texts, lossy inputs and several threads at once fix their behaviour.
 */
#include "services/codepage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace orvessa::services {
namespace {

// Holds each value from 0 to 255 once, in ascending order; the cast keeps the upper half as raw
// bytes.
std::string AllBytes() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
  return bytes;
}

TEST(Codepage, EveryByteRoundTripsAndHasItsOwnCharacter) {
  std::string bytes = AllBytes();
  std::string utf8 = Cp1256ToUtf8(bytes);
  EXPECT_EQ(Utf8ToCp1256(utf8), bytes);
  EXPECT_EQ(TryUtf8ToCp1256(utf8), bytes);
  for (int byte = 0; byte < 256; ++byte) {
    std::string one(1, static_cast<char>(byte));
    // Each byte is also converted on its own, so a failure names the exact byte through the
    // streamed message.
    EXPECT_EQ(Utf8ToCp1256(Cp1256ToUtf8(one)), one) << "byte " << byte;
  }
}

TEST(Codepage, KnownCharacters) {
  struct Case {
    std::string cp1256;
    std::string utf8;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"\xC8\xE1\xE5", "\u0628\u0644\u0647"},  // Persian "yes"
      {"\x81\x8D\x8E\x90", "\u067E\u0686\u0698\u06AF"},
      {"\x80\x98\x9D", "\u20AC\u06A9\u200C"},
      {"\xE0\xFF", "\u00E0\u06D2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1256ToUtf8(c.cp1256), c.utf8);
    EXPECT_EQ(Utf8ToCp1256(c.utf8), c.cp1256);
  }
}

TEST(Codepage, PersianKeyboardCharactersTakeTheirLegacyForms) {
  EXPECT_EQ(Utf8ToCp1256("\u0639\u0644\u06CC"), "\xDA\xE1\xED");
  // These digits are not ASCII on input, yet they come out as ASCII digits rather than as question
  // marks.
  EXPECT_EQ(Utf8ToCp1256("\u06F1\u06F3\u06F9\u0660"), "1390");
}

TEST(Codepage, UnmappableAndMalformedInputBecomesQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string cp1256;
  };
  // Each ill-formed byte gets its own mark: the overlong pair gives two and the four bytes beyond
  // U+10FFFF give four, while a well-formed character outside the code page, even a four-byte one,
  // gives a single mark.
  const Case cases[] = {
      {"a\u4E2Db", "a?b"},
      {"\U0001F600", "?"},
      {"a\xFF"
       "b",
       "a?b"},
      {"\xC3", "?"},  // truncated at the end
      {"\xE2\x82"
       "x",
       "??x"},                       // truncated in the middle
      {"\xC0\xAF", "??"},            // overlong "/"
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1256(c.utf8), c.cp1256) << c.utf8;
    // Every lossy input makes the strict form fail, so a substituted "?" can be told from one that
    // was really in the text.
    EXPECT_EQ(TryUtf8ToCp1256(c.utf8), std::nullopt) << c.utf8;
  }
}

TEST(Codepage, ConvertsFromSeveralThreadsAtOnce) {
  const std::string bytes = AllBytes();
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int& failed : failures) {
    threads.emplace_back([&bytes, &failed] {
      // Each thread adds only to its own counter; the comparison adds 1 for each of its 200 round
      // trips that fails.
      for (int i = 0; i < 200; ++i) failed += Utf8ToCp1256(Cp1256ToUtf8(bytes)) != bytes;
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace orvessa::services
