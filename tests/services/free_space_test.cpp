/*
 * Tests RequireFreeSpace through a stubbed query: the needed bytes plus kFreeSpaceMargin must fit
 * in what is free, and an unknown amount passes. The error gives sizes in MB of 2^20 bytes with
 * one decimal, and FreeSpace is checked against a real folder.
 */
#include "services/free_space.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

constexpr std::uintmax_t kMB = 1 << 20;

// The query ignores the path it is given; nullopt stands for a file system that cannot tell.
FreeSpaceQuery Reports(std::optional<std::uintmax_t> free) {
  return [free](const std::filesystem::path&) { return free; };
}

TEST(RequireFreeSpace, TheFilesMustLeaveTheMarginFree) {
  const struct {
    std::uintmax_t needed;
    std::optional<std::uintmax_t> free;
    bool fits;
  } cases[] = {
      {10 * kMB, 10 * kMB + kFreeSpaceMargin, true},
      {10 * kMB, 10 * kMB + kFreeSpaceMargin - 1, false},
      {0, kFreeSpaceMargin - 1, false},
      // More than is free at all must not wrap around and pass.
      {400 * kMB, 100 * kMB, false},
      {UINTMAX_MAX, 100 * kMB, false},
      // A file system that cannot tell is not held against the user.
      {400 * kMB, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.needed << " needed");
    if (c.fits) {
      EXPECT_NO_THROW(RequireFreeSpace(c.needed, "/x", Reports(c.free)));
    } else {
      EXPECT_THROW(RequireFreeSpace(c.needed, "/x", Reports(c.free)), std::runtime_error);
    }
  }
}

TEST(RequireFreeSpace, TheMessageNamesTheFolderAndTheSizes) {
  try {
    // 400 MB plus 300 KiB is about 400.29 MB, printed as 400.3, well over the 100 MB free.
    RequireFreeSpace(400 * kMB + 300 * 1024, "/media/stick/out", Reports(100 * kMB));
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "Not enough free disk space in \"/media/stick/out\": the files to extract take "
                 "400.3 MB, 100.0 MB is free and 64.0 MB must stay free.");
  }
}

TEST(FreeSpace, KnownForAFolderOnlyWhenItExists) {
  const TempFolder temp;
  EXPECT_TRUE(FreeSpace(temp.path()));
  // FreeSpace gives no answer for a path that does not exist.
  EXPECT_FALSE(FreeSpace(temp.path() / "missing"));
}

}  // namespace
}  // namespace orvessa::services
