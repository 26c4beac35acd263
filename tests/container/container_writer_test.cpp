/*
 * Checks the writing side. JoinFields puts separators between fields. FindMiscutField names the
 * first field that ReadContainer would not return unchanged under a key. WriteContainer asks an
 * encoder for fields under successive keys until one key cuts cleanly.
 */
#include "container/container_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "container/container_error.h"
#include "container/container_reader.h"

namespace orvessa::container {
namespace {

using namespace std::string_literals;

std::string S(std::string_view plain, int key) {
  return ScrambleText(plain, ScrambleKey{static_cast<std::uint8_t>(key)});
}

class Collector : public FieldHandler {
 public:
  void DispatchField(std::string_view raw, int& /*number*/) override { fields.emplace_back(raw); }
  std::vector<std::string> fields;
};

TEST(ContainerWriter, JoinedFieldsWithZeroAndOneBytesReadBack) {
  // Zero and one bytes that fall short of a full separator, an empty field, and a field 0 whose
  // fourth byte is zero all survive the round trip.
  const std::vector<std::string> fields = {S("KVC\0"s, 9), "\0\1\0\1\0\1\0\1\0"s, "",
                                           "a\0\0\1\1\0"s, "\1\0\1\0\1\0\1\0\1\0"s};
  Collector collector;
  EXPECT_EQ(ReadContainer(JoinFields(fields), collector).key.value, 9);
  EXPECT_EQ(collector.fields, fields);
  EXPECT_EQ(FindMiscutField(fields, ScrambleKey{9}), std::nullopt);
}

TEST(ContainerWriter, FindsTheFieldThatWouldBeCutWrongly) {
  const std::string magic = S("KVC!", 9);
  struct Case {
    const char* why;
    std::vector<std::string> fields;
    std::optional<std::size_t> miscut;
  };
  // With no fields at all there is no magic to find, so field 0 counts as miscut.
  const Case cases[] = {
      {"a field ending in 00 01 completes a separator early", {magic, "ab", "c\0\1"s}, 2},
      {"a field holding a lenient separator is cut in two",
       {magic, "\0\x0f\0\1\0\1\0\1\0\x13"s, "z"},
       1},
      {"a bare zero at offset 7", {magic + "abc\0"s}, 0},
      {"a field 0 that does not begin with KVC under the key", {S("KVC!", 8)}, 0},
      {"no fields at all", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FindMiscutField(c.fields, ScrambleKey{9}), c.miscut);
  }
}

// A project whose second field scrambles to a trailing 00 01 under key 99 alone.
std::vector<std::string> EncodeBreakingAt99(ScrambleKey key) {
  return {ScrambleText("KVC!", key), ScrambleText("text\x9d\x9e", key)};
}

TEST(ContainerWriter, SkipsAKeyThatBreaksTheCuttingAndWrapsRound) {
  ASSERT_TRUE(FindMiscutField(EncodeBreakingAt99(ScrambleKey{99}), ScrambleKey{99}).has_value());

  // Key 99 miscuts field 1, so the writer tries the next key, which wraps round from 99 to 1.
  const std::string container = WriteContainer(EncodeBreakingAt99, ScrambleKey{99});
  const std::vector<std::string> expected = EncodeBreakingAt99(ScrambleKey{1});
  EXPECT_EQ(container, JoinFields(expected));
  Collector collector;
  EXPECT_EQ(ReadContainer(container, collector).key.value, 1);
  EXPECT_EQ(collector.fields, expected);
}

TEST(ContainerWriter, FailsWhenARawFieldBreaksEveryKey) {
  const FieldEncoder encode = [](ScrambleKey key) {
    // The raw field is not scrambled, so its trailing 00 01 miscuts under every key, and the error
    // names field 1.
    return std::vector<std::string>{ScrambleText("KVC!", key), "raw\0\1"s};
  };
  try {
    WriteContainer(encode, ScrambleKey{40});
    ADD_FAILURE() << "wrote a container that cannot be read";
  } catch (const ContainerError& e) {
    EXPECT_NE(std::string(e.what()).find("field 1 "), std::string::npos) << e.what();
  }
}

TEST(ContainerWriter, ChoosesAKeyInRangeFromTheContent) {
  EXPECT_EQ(ChooseScrambleKey("project").value, ChooseScrambleKey("project").value);
  // Over 1000 inputs the key stays within 1 to 99 and reaches both ends, and the same content
  // gives the same key.
  std::vector<bool> seen(256);
  for (int i = 0; i < 1000; ++i) {
    const std::uint8_t key = ChooseScrambleKey(std::to_string(i)).value;
    ASSERT_GE(key, 1);
    ASSERT_LE(key, 99);
    seen[key] = true;
  }
  EXPECT_TRUE(seen[1] && seen[99]);
}

}  // namespace
}  // namespace orvessa::container
