#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "integration/player_fixture.h"

namespace orvessa::integration {

// An orderly end comes this soon after a quit signal or the timed quit, however busy the script.
constexpr int kEndsWithinMs = 1000;

// Runs that are started, ended by signals and watched through the folders they leave.
class RunLifecycleTest : public PlayerTest {
 protected:
  // `project` (by default one plain page) extracting `files` embedded files of `size` bytes
  // each at its first page.
  std::filesystem::path PackWithEmbeddedFiles(int files, std::size_t size, Json project = {});

  // An --exec text that sets #before and writes C:\started.txt, then runs `busy`, then sets
  // #after, which an orderly end after a busy script must not reach.
  static std::string StartedThen(const std::string& busy);
  // Waits until the text of StartedThen has started; false after `timeout_ms`.
  bool WaitForStart(int timeout_ms = 30000);

  // The entries of the shared temporary folder: the folders of runs, nothing else.
  std::vector<std::filesystem::path> TempEntries() const;
  // How many files there are below the shared temporary folder: the runs' extracted files.
  int ExtractedFiles() const;
};

}  // namespace orvessa::integration
