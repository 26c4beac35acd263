#include "app/panes/flash_runtime_files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

// The variable decides alone: a folder without the runtime's script leaves Flash unavailable
// even where the installed or source-tree runtime exists.
TEST(FindFlashRuntime, TheChosenFolderDecidesAlone) {
  services::TempFolder with, without;
  with.Write("ruffle.js", "//");
  setenv("ORVESSA_SWF_RUNTIME", with.path().c_str(), 1);
  EXPECT_EQ(FindFlashRuntime(), with.path());
  setenv("ORVESSA_SWF_RUNTIME", without.path().c_str(), 1);
  EXPECT_EQ(FindFlashRuntime(), std::nullopt);
  unsetenv("ORVESSA_SWF_RUNTIME");
}

}  // namespace
}  // namespace orvessa::app
