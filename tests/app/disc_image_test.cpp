/*
 * Checks two disc-image helpers: the disc cache folder chosen from environment variables, and the
 * test of a file name for the disc-image extension. Each cache case passes DiscCacheFolder a
 * lookup built from a map, so the real environment is never read.
 */
#include "app/disc_image.h"

#include <gtest/gtest.h>

#include <map>

namespace orvessa::app {
namespace {

using Environment = std::map<std::string, std::string>;

// The map is copied into the lambda, so the lookup stays valid after the caller's map is gone. A
// name missing from the map answers nullopt (an unset variable), which is not the same as a
// present but empty value.
services::EnvironmentLookup LookupIn(const Environment& variables) {
  return [variables](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

TEST(DiscImage, TheCacheFollowsTheDesktopsRules) {
  const struct {
    Environment environment;
    std::string folder;
  } cases[] = {
      {{{"XDG_CACHE_HOME", "/var/cache/u"}, {"HOME", "/home/u"}}, "/var/cache/u/orvessa"},
      // A relative value is to be ignored.
      {{{"XDG_CACHE_HOME", "cache"}, {"HOME", "/home/u"}}, "/home/u/.cache/orvessa"},
      {{{"XDG_CACHE_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.cache/orvessa"},
      {{{"HOME", "/home/u"}}, "/home/u/.cache/orvessa"},
  };
  // The failure message prints the whole map, because the cases differ only in their environment.
  for (const auto& test : cases) {
    EXPECT_EQ(DiscCacheFolder(LookupIn(test.environment)), test.folder)
        << testing::PrintToString(test.environment);
  }
}

TEST(DiscImage, ImagesAreKnownByTheirExtensionInAnyCase) {
  for (const char* name : {"disc.iso", "DISC.ISO", "/media/x/Disc.Iso"}) {
    EXPECT_TRUE(IsDiscImageName(name)) << name;
  }
  // Each of these names fails: a bare "iso" with no dot, a further extension after ".iso", a
  // longer extension, and an empty one.
  for (const char* name : {"disc.exe", "iso", "disc.iso.exe", "disc.isoo", "disc."}) {
    EXPECT_FALSE(IsDiscImageName(name)) << name;
  }
}

}  // namespace
}  // namespace orvessa::app
