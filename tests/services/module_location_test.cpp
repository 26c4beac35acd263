#include "services/module_location.h"

#include <gtest/gtest.h>

namespace orvessa::services {
namespace {

TEST(ModuleLocation, TheBuildTreesProgramsTakeItsModulesOthersTheirOwnInstalledOnes) {
  const std::string tree = ORVESSA_BUILD_TREE_ROOT;
  const std::string bin = ORVESSA_TEST_BINDIR;
  const std::string installed = std::string(ORVESSA_TEST_LIBDIR) + "/orvessa/orvessa_media.so";
  const std::string built = tree + "/src/media/orvessa_media.so";
  const struct {
    std::string program, expected;
  } cases[] = {
      {tree + "/src/app/orvessa", built},
      {tree + "/tests/objects/objects_tests", built},
      {bin + "/orvessa", installed},
      // An unpacked package finds its own module.
      {"/opt/unpacked" + bin + "/orvessa", "/opt/unpacked" + installed},
      // A folder whose name only starts like the tree's is not inside it.
      {tree + "-other" + bin + "/orvessa", tree + "-other" + installed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ModuleLocationFor(c.program, "orvessa_media.so", "src/media"), c.expected)
        << c.program;
  }
}

}  // namespace
}  // namespace orvessa::services
