/*
 * Checks ReadContainer, which tries scramble keys 1 to 99 until the first three bytes unscramble
 * to KVC. It then cuts the container into fields at ten-byte separators and hands each field with
 * its number to a FieldHandler. The handler may change the number, and the reader counts on from
 * the value it leaves. Every rejected container here throws ContainerError with an empty message.
 */
#include "container/container_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "container/container_error.h"

namespace orvessa::container {
namespace {

using namespace std::string_literals;

// Five 00 01 pairs, the strict form of a separator.
const std::string kSep = "\0\1\0\1\0\1\0\1\0\1"s;

std::string S(std::string_view plain, int key) {
  return ScrambleText(plain, ScrambleKey{static_cast<std::uint8_t>(key)});
}

// Records what reaches it and, after the n-th field (counted from 0), sets the number to a value.
class RecordingHandler : public FieldHandler {
 public:
  explicit RecordingHandler(std::map<int, int> renumber) : renumber_(std::move(renumber)) {}

  void DispatchField(std::string_view raw, int& number) override {
    fields.emplace_back(number, std::string(raw));
    // fields.size() - 1 is the index of the field just recorded, which is what the renumber map is
    // keyed by.
    if (auto it = renumber_.find(static_cast<int>(fields.size()) - 1); it != renumber_.end()) {
      number = it->second;
    }
  }

  std::vector<std::pair<int, std::string>> fields;

 private:
  std::map<int, int> renumber_;
};

struct Read {
  int key;
  std::vector<std::pair<int, std::string>> fields;
};

struct ReadCase {
  const char* why;
  std::string container;
  std::optional<Read> expected;  // nothing: the reader fails with an empty message
  std::map<int, int> renumber = {};
};

const std::string kMagic5 = S("KVC!", 5);
// Each near-miss is closed by "x" so that no two of them form a separator together.
const std::string kNotSeparators = "\0\2\0\1\0\1\0\1\0\1x"s + "\0\1\0\x09\0\1\0\1\0\1x"s +
                                   "\0\1\0\1\0\1\0\1\0\x14x"s + "\0\1\0\1\0\1\0\1\0\xc8x"s +
                                   "\0\1\x10\1\0\1\0\1\0\1x"s;

// Counting a separator's bytes from 1, the odd places must be zero and the even places take 1, 10
// to 19 or 100 to 199. So the bytes 0x0f, 0x0a, 0x64, 0x13 and 0xc7 still mark a cut.
const ReadCase kReadCases[] = {
    {"plain fields, numbered from 0", kMagic5 + kSep + S("title", 5) + kSep,
     Read{5, {{0, kMagic5}, {1, S("title", 5)}}}},
    {"even places accept 1, 10..19 and 100..199",
     kMagic5 + "\0\x0f\0\1\0\1\0\1\0\1"s + "a" + "\0\x0a\0\x64\0\x13\0\xc7\0\x01"s,
     Read{5, {{0, kMagic5}, {1, "a"}}}},
    {"02, 09, 20 and 200 at an even place, or a non-zero odd place, make no separator",
     kMagic5 + kNotSeparators + kSep, Read{5, {{0, kMagic5 + kNotSeparators}}}},
    {"bytes after the last separator, a cut-off separator too, are never dispatched",
     kMagic5 + kSep + "tail\0\1\0\1\0\1\0\1\0"s, Read{5, {{0, kMagic5}}}},
    {"no separator at all dispatches nothing", kMagic5 + "abc", Read{5, {}}},
    {"key 1, the first tried", S("KVC.", 1) + kSep, Read{1, {{0, S("KVC.", 1)}}}},
    {"key 99, the last tried", S("KVC.", 99) + kSep, Read{99, {{0, S("KVC.", 99)}}}},
    {"a container that would need key 100", S("KVC.", 100) + kSep, std::nullopt},
    {"a container that would need key 0", "KVC." + kSep, std::nullopt},
    {"the first three bytes must fit one and the same key", S("KV", 7) + S("C", 8) + "." + kSep,
     std::nullopt},
    {"fewer than four bytes", S("KVC", 5), std::nullopt},
    {"an empty container", "", std::nullopt},
    {"a separator may begin right after KVC: the fourth byte is its zero", S("KVC", 5) + kSep,
     Read{5, {{0, S("KVC", 5)}}}},
    {"a bare zero at offset 7 fails", kMagic5 + "abc\0Z"s + kSep, std::nullopt},
    {"a separator beginning at offset 7 is a field end", kMagic5 + "ab\x05" + kSep,
     Read{5, {{0, kMagic5 + "ab\x05"}}}},
    {"a bare zero at offset 6 or 8 is data", kMagic5 + "ab\0c\0"s + kSep,
     Read{5, {{0, kMagic5 + "ab\0c\0"s}}}},
    {"the handler sets the number back, to 11 and to 35; the next field follows it",
     kMagic5 + kSep + "1" + kSep + "2" + kSep + "3" + kSep + "4" + kSep + "5" + kSep,
     Read{5, {{0, kMagic5}, {1, "1"}, {1, "2"}, {11, "3"}, {12, "4"}, {36, "5"}}},
     {{1, 0}, {2, 10}, {4, 35}}},
    {"a field that comes as number 0 again must begin with the magic",
     kMagic5 + kSep + "1" + kSep + "2" + kSep,
     std::nullopt,
     {{1, -1}}},
};

TEST(ContainerReader, CutsFieldsFindsKeyAndRejectsBadContainers) {
  // A zero at offset 7 must open a separator, while zeros at offsets 6 or 8 are plain data. The
  // fourth magic byte may itself be a separator's first zero.
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.why);
    // With renumber {1:0, 2:10, 4:35} the numbers run 0, 1, then 0+1=1, 10+1=11, 12 and 35+1=36.
    // Setting -1 after field 1 brings field 2 back as number 0, so it must begin with the magic.
    RecordingHandler handler(c.renumber);
    if (!c.expected) {
      try {
        ReadContainer(c.container, handler);
        ADD_FAILURE() << "read without error";
      } catch (const ContainerError& e) {
        EXPECT_STREQ(e.what(), "");
      }
      continue;
    }
    const ContainerInfo info = ReadContainer(c.container, handler);
    EXPECT_EQ(info.key.value, c.expected->key);
    EXPECT_EQ(handler.fields, c.expected->fields);
  }
}

TEST(ContainerReader, KeepsTheMagicFourthByteUnscrambled) {
  RecordingHandler handler({});
  // The fourth magic byte is not checked against a letter and is reported in its unscrambled form,
  // and FindScrambleKey recovers the key from those four bytes alone.
  EXPECT_EQ(ReadContainer(S("KVC\xf0", 42) + kSep, handler).magic_fourth_byte, 0xf0);
  EXPECT_EQ(FindScrambleKey(S("KVC\xf0", 42)).value, 42);
}

}  // namespace
}  // namespace orvessa::container
