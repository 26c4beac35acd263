#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "integration/child_process.h"
#include "integration/project_builder.h"
#include "services/temp_folder.h"

namespace orvessa::integration {

// The programs under test, built with this suite.
extern const char* const kPlayer;
extern const char* const kPack;

// Each test gets a folder of its own that also holds the player's drive C: and data folder,
// so that runs never touch the user's files or each other.
class PlayerTest : public testing::Test {
 protected:
  // Writes the project (and media files given as name -> bytes, beside it) and packs it into
  // a presentation file; fails the test when orvessa-pack refuses.
  std::filesystem::path Pack(const Json& project,
                             const std::map<std::string, std::string>& media = {});

  // Runs the player offscreen: `options`, then the presentation file. Stops it after
  // `quit_after_ms` unless that is negative.
  ProcessResult Play(const std::filesystem::path& file, std::vector<std::string> options = {},
                     int quit_after_ms = 300);

  // Plays the file and returns the screenshot of page `page` (null when none was written).
  QImage Screenshot(const std::filesystem::path& file, int page,
                    std::vector<std::string> options = {});

  ProcessResult RunPlayer(const std::vector<std::string>& args);
  // Starts the player, offscreen, without waiting for it.
  std::unique_ptr<ChildProcess> StartPlayer(const std::vector<std::string>& args);

  std::filesystem::path drive_c() const { return folder_.path() / "c"; }
  // The temporary folder that the runs' own folders lie in.
  std::filesystem::path shared_temp() const { return drive_c() / "windows" / "Temp"; }

  // Offscreen, with the test's own data folder and drive C:.
  std::map<std::string, std::string> PlayerEnvironment() const;

  services::TempFolder folder_;
  ProcessResult last_run_;  // of Screenshot, for failure messages
};

// The lines of --print-vars by variable, the name with its kind prefix ("#n" -> "3").
std::map<std::string, std::string> PrintedVariables(const std::string& out);

// Whether the pixel's red, green and blue differ from the colour's by `tolerance` in all.
bool NearColor(QRgb pixel, QColor color, int tolerance);

// "RRGGBB" of a pixel, for readable failures.
std::string HexColor(QRgb pixel);

}  // namespace orvessa::integration
