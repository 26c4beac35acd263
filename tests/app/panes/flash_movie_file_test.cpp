/*
 * Checks MovieFileProblem, which returns no value for a readable movie file and otherwise a
 * message naming the file. The first test writes byte strings to a temporary file and expects
 * acceptance only for the three signatures. The second passes a path that was never written.
 */
#include "app/panes/flash_movie_file.h"

#include <gtest/gtest.h>

#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

// Only the first three bytes are tested, case-sensitively. "fws" fails, and "FW" and an empty file
// are too short to hold a signature.
TEST(MovieFileProblem, AcceptsTheThreeSignaturesOnly) {
  services::TempFolder folder;
  struct Case {
    const char* bytes;
    bool accepted;
  } cases[] = {{"FWS\x08", true}, {"CWS\x0A", true}, {"ZWS\x0D", true}, {"fws\x08", false},
               {"GIF89a", false}, {"FW", false},     {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    // The same name is overwritten on each pass, so the message is compared against that one path.
    const auto file = folder.Write("movie.swf", c.bytes);
    const auto problem = MovieFileProblem(file);
    EXPECT_EQ(!problem.has_value(), c.accepted);
    if (problem) {
      EXPECT_EQ(*problem, file.string() + " is not an SWF file");
    }
  }
}

TEST(MovieFileProblem, NamesAMissingFile) {
  services::TempFolder folder;
  const auto file = folder.path() / "gone.swf";
  // A missing file gets its own message, distinct from the signature message.
  EXPECT_EQ(MovieFileProblem(file), file.string() + " cannot be opened");
}

}  // namespace
}  // namespace orvessa::app
