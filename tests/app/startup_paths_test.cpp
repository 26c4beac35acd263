/*
 * Checks how the player derives its run folders from the drive layout and the program path, and
 * how ParsePathDirect expands the bracketed folder macros found in authored paths.
 */
#include "app/startup_paths.h"

#include <gtest/gtest.h>

#include "script/test_drives.h"

namespace orvessa::app {
namespace {

TEST(StartupPaths, FoldersOfTheRun) {
  script::TestDrives drives;
  const StartupPaths folders = MakeStartupPaths(drives.paths(), "D:\\show\\play.exe");
  // Every folder ends in a backslash, so the KVTEMP extraction folder and its LAN.tmp file are
  // plain appends to the temp folder.
  EXPECT_EQ(folders.program_folder, "D:\\show\\");
  EXPECT_EQ(folders.windows_folder, "C:\\windows\\");
  EXPECT_EQ(folders.temp_folder, "C:\\windows\\Temp\\");
  EXPECT_EQ(folders.ExtractionFolder(), "C:\\windows\\Temp\\KVTEMP\\");
  EXPECT_EQ(folders.LanReceiveFile(), "C:\\windows\\Temp\\KVTEMP\\LAN.tmp");
}

TEST(StartupPaths, ParsePathDirect) {
  const StartupPaths folders{"D:\\", "C:\\windows\\", "C:\\temp\\"};
  // Macros match regardless of case and may repeat, [sys] adds System32 under the windows folder,
  // an unknown tag such as [temp] stays as written, and doubled backslashes fold to one.
  const std::pair<const char*, const char*> cases[] = {
      {"[EMBED]Movie.swf", "C:\\temp\\KVTEMP\\Movie.swf"},
      {"[src]a\\[Src]b", "D:\\a\\D:\\b"},
      {"[win]x.ini", "C:\\windows\\x.ini"},
      {"[sys]sqlite3.dll", "C:\\windows\\System32\\sqlite3.dll"},
      {"[tmp]c.tmp", "C:\\temp\\c.tmp"},
      {"C:\\\\a\\\\b.txt", "C:\\a\\b.txt"},
      // The macros' own closing backslash meets the author's.
      {"[src]\\media\\a.mp3", "D:\\media\\a.mp3"},
      {"[temp]x", "[temp]x"},
  };
  for (const auto& [text, expanded] : cases) {
    EXPECT_EQ(ParsePathDirect(text, folders), expanded) << text;
  }
}

}  // namespace
}  // namespace orvessa::app
