/*
 * Checks that a project encoded into record fields under a scramble key and joined into one
 * container loads back equal, for the keys 1 and 99. It also checks that a project taken through
 * its JSON dump, parsed back, packed and loaded dumps the same text again. A last test checks that
 * a container from the writer, which chooses its own key, loads back equal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "container/container_writer.h"
#include "container/project_json.h"
#include "container/record_dispatcher.h"
#include "container/record_encoder.h"
#include "project_fixture.h"

namespace orvessa::container {
namespace {

// The test fails if any field is miscut under this key. The key is streamed as an int because a
// uint8_t would print as a character.
std::string Pack(const Project& project, ScrambleKey key) {
  const std::vector<std::string> fields = EncodeProject(project, key);
  EXPECT_EQ(FindMiscutField(fields, key), std::nullopt) << "key " << int{key.value};
  return JoinFields(fields);
}

// The keys at both ends of the search: 1 and 99.
class RoundTrip : public testing::TestWithParam<std::uint8_t> {};

TEST_P(RoundTrip, EncodedProjectLoadsBackEqual) {
  const Project fixture = MakeFixtureProject();
  EXPECT_EQ(LoadProject(Pack(fixture, ScrambleKey{GetParam()})), fixture);
}

TEST_P(RoundTrip, DumpPackDumpIsTheIdentity) {
  Project fixture = MakeFixtureProject();
  // The resource names and a payload holding CR LF and non-ASCII bytes make the dump carry more
  // than the fixture's own fields.
  fixture.resources = {{"IDATA1", "pictures/\xC8.png"}, {"DATAE1", "media/intro.mp3"}};
  fixture.appended_payload = "1\r\n\xD3\xE1\xC7\xE3";
  const nlohmann::ordered_json dump = ProjectToJson(fixture);

  // Parsing the dumped text, instead of reusing the JSON object, makes the check cover both
  // writing and reading.
  const Project packed = ProjectFromJson(nlohmann::ordered_json::parse(dump.dump()));
  EXPECT_EQ(packed, fixture);
  Project reloaded = LoadProject(Pack(packed, ScrambleKey{GetParam()}));
  // The front end carries these beside the container.
  reloaded.resources = packed.resources;
  reloaded.appended_payload = packed.appended_payload;
  // Dumped text is compared instead of Projects, so field order in the ordered JSON must match
  // too.
  EXPECT_EQ(ProjectToJson(reloaded).dump(), dump.dump());
}

INSTANTIATE_TEST_SUITE_P(Keys, RoundTrip, testing::Values(1, 99));

TEST(RoundTrip, WriterFindsAKeyForTheFixture) {
  const Project fixture = MakeFixtureProject();
  // The writer gets an encoder it can call for any key it tries, so the test passes whichever key
  // the writer settles on.
  const std::string container =
      WriteContainer([&](ScrambleKey key) { return EncodeProject(fixture, key); }, ScrambleKey{42});
  EXPECT_EQ(LoadProject(container), fixture);
}

}  // namespace
}  // namespace orvessa::container
