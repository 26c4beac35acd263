/*
 * Tests DosPaths, which maps Windows-style paths to host paths and back over a DriveTable built
 * from a show folder, a mounts file that is never created, and a lookup in a fixed map of
 * variables. Lookups ignore letter case, prefer the exact name and otherwise the byte-wise
 * smallest variant, keep missing components as written, and throw DosPathError for paths on no
 * drive. Drive C's Windows folders are created on first use, and relative paths start at a current
 * directory held by the object.
 */
#include "services/dos_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

namespace fs = std::filesystem;

class DosPathsTest : public testing::Test {
 protected:
  // The three Case files differ only in letter case, so this fixture needs a case-sensitive host
  // file system.
  DosPathsTest() {
    folder_.Write("show/Video/Intro.MPG", "video");
    folder_.Write("show/Case/ab.TXT", "1");
    folder_.Write("show/Case/AB.txt", "2");
    folder_.Write("show/Case/aB.txt", "3");
    folder_.Write("extra/Sub/Data.bin", "q");
  }

  DosPaths Make() {
    // HOME puts drive C under home/.local/share/orvessa/drive_c, and the override maps Q: onto the
    // extra folder; every other name is reported unset.
    std::map<std::string, std::string> environment = {
        {"HOME", (folder_.path() / "home").string()},
        {"ORVESSA_DRIVE_Q", (folder_.path() / "extra").string()},
    };
    return DosPaths(
        DriveTable({show_, folder_.path() / "no-mounts",
                    [environment](const std::string& name) -> std::optional<std::string> {
                      auto found = environment.find(name);
                      if (found == environment.end()) return std::nullopt;
                      return found->second;
                    }}));
  }

  TempFolder folder_;
  fs::path show_ = folder_.path() / "show";
  // The fixture never creates this folder; tests check that it appears only once DosPaths needs
  // it.
  fs::path drive_c_ = folder_.path() / "home/.local/share/orvessa/drive_c";
};

TEST_F(DosPathsTest, FindsNamesWithoutRegardToLetterCase) {
  DosPaths paths = Make();
  const fs::path intro = show_ / "Video/Intro.MPG";
  // Each spelling reaches the same file: ".." stops at the drive root, doubled separators
  // collapse, and trailing dots and spaces on the last name are dropped.
  const char* cases[] = {
      "D:\\Video\\Intro.MPG",
      "video\\intro.mpg",
      "VIDEO/INTRO.mpg",
      "d:\\\\video//intro.mpg",
      "D:\\..\\..\\video\\intro.mpg",
      "D:\\video\\.\\..\\Video\\intro.mpg. .",
  };
  for (const char* text : cases) EXPECT_EQ(paths.ToHost(text), intro) << text;
  EXPECT_EQ(paths.ToHost("D:\\..\\.."), show_);
}

TEST_F(DosPathsTest, PrefersTheExactNameThenTheByteWiseSmallestVariant) {
  DosPaths paths = Make();
  EXPECT_EQ(paths.ToHost("D:\\Case\\ab.TXT"), show_ / "Case/ab.TXT");
  EXPECT_EQ(paths.ToHost("D:\\Case\\aB.txt"), show_ / "Case/aB.txt");
  // With no exact "Ab.txt", the three case variants are compared byte-wise; upper case sorts
  // before lower case in ASCII, so "AB.txt" wins over "aB.txt" and "ab.TXT".
  EXPECT_EQ(paths.ToHost("D:\\case\\Ab.txt"), show_ / "Case/AB.txt");
}

TEST_F(DosPathsTest, KeepsMissingComponentsAndAllAfterThemAsWritten) {
  DosPaths paths = Make();
  // "video" matches the folder Video, but "New Folder" does not exist, so it and everything after
  // it keep the case in which they were written.
  EXPECT_EQ(paths.ToHost("D:\\video\\New Folder\\Clip.AVI"), show_ / "Video/New Folder/Clip.AVI");
  EXPECT_EQ(paths.ToHost("D:\\Missing\\video\\intro.mpg"), show_ / "Missing/video/intro.mpg");
  // Below a file nothing can match.
  EXPECT_EQ(paths.ToHost("D:\\video\\intro.mpg\\x"), show_ / "Video/Intro.MPG/x");
}

TEST_F(DosPathsTest, OverriddenDrive) {
  DosPaths paths = Make();
  EXPECT_EQ(paths.ToHost("q:\\sub\\DATA.BIN"), folder_.path() / "extra/Sub/Data.bin");
  // The letter comes back in upper case, and each component keeps its case on disk.
  EXPECT_EQ(paths.ToWindows(folder_.path() / "extra/Sub/Data.bin"), "Q:\\Sub\\Data.bin");
}

TEST_F(DosPathsTest, PathsOfNoDriveThrowNamingThePath) {
  DosPaths paths = Make();
  // An unknown letter, both UNC forms and the empty string all throw, and each message quotes the
  // path it was given.
  for (const char* text : {"X:\\a.txt", "\\\\server\\share\\a.txt", "", "//host/x"}) {
    try {
      paths.ToHost(text);
      ADD_FAILURE() << "mapped " << text;
    } catch (const DosPathError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(std::string("\"") + text + "\"")) << text;
    }
  }
}

TEST_F(DosPathsTest, HostPathsTakeTheWindowsFormOfTheirDrive) {
  DosPaths paths = Make();
  EXPECT_EQ(paths.ToWindows(show_ / "Video/Intro.MPG"), "D:\\Video\\Intro.MPG");
  // A trailing separator is dropped, a drive root keeps its backslash, a host path outside every
  // other drive goes through Z:, and a relative host path is taken from the process working
  // directory.
  EXPECT_EQ(paths.ToWindows(show_ / "Video/"), "D:\\Video");
  EXPECT_EQ(paths.ToWindows(show_), "D:\\");
  EXPECT_EQ(paths.ToWindows("/etc/hosts"), "Z:\\etc\\hosts");
  EXPECT_EQ(paths.ToWindows("relative/file"),
            paths.ToWindows(fs::current_path() / "relative/file"));
}

TEST_F(DosPathsTest, PersianNamesRoundTrip) {
  DosPaths paths = Make();
  struct Case {
    const char* host_name;
    const char* windows_name;
  };
  // The second is written with the Farsi Yeh of host keyboards; scripts know only Arabic Yeh.
  const Case cases[] = {
      {"\u0628\u0644\u0647.txt", "\xC8\xE1\xE5.txt"},
      {"\u0639\u0644\u06CC.TXT", "\xDA\xE1\xED.TXT"},
  };
  for (const auto& c : cases) {
    // Write returns the host path it created, which the round trip below must reach again.
    fs::path host = folder_.Write(fs::path("show/Docs") / c.host_name, "x");
    std::string windows = paths.ToWindows(host);
    // The host name is encoded in the code page, and ToHost must find the file again from those
    // bytes even where the host letter differs, as in the second case.
    EXPECT_EQ(windows, std::string("D:\\Docs\\") + c.windows_name);
    EXPECT_EQ(paths.ToHost(windows), host);
    EXPECT_EQ(paths.ToHost("d:\\docs\\" + std::string(c.windows_name)), host);
  }
}

TEST_F(DosPathsTest, DriveCIsPreparedOnFirstUse) {
  DosPaths paths = Make();
  EXPECT_FALSE(fs::exists(drive_c_));
  // The first lookup on C: creates the folders; "temp" then matches the created Temp without
  // regard to case, while the missing x.tmp keeps its written form.
  EXPECT_EQ(paths.ToHost("c:\\WINDOWS\\temp\\x.tmp"), drive_c_ / "windows/Temp/x.tmp");
  EXPECT_TRUE(fs::is_directory(drive_c_ / "windows/System32"));
  EXPECT_TRUE(fs::is_directory(drive_c_ / "windows/Temp"));
  EXPECT_EQ(paths.WindowsFolder(), "C:\\windows");
  EXPECT_EQ(paths.SystemFolder(), "C:\\windows\\System32");
  // Only the temp folder ends in a backslash, so a name can be appended to it directly.
  EXPECT_EQ(paths.TempFolder(), "C:\\windows\\Temp\\");
  EXPECT_EQ(paths.ToHost(paths.SystemFolder()), drive_c_ / "windows/System32");
}

TEST_F(DosPathsTest, AccessorsPrepareDriveCAndKeepAnExistingCaseVariant) {
  // The existing Windows folder is reused, with no lower-case twin created beside it, although the
  // Windows form still reads C:\windows.
  fs::create_directories(drive_c_ / "Windows");
  DosPaths paths = Make();
  EXPECT_EQ(paths.TempFolder(), "C:\\windows\\Temp\\");
  EXPECT_TRUE(fs::is_directory(drive_c_ / "Windows/Temp"));
  EXPECT_TRUE(fs::is_directory(drive_c_ / "Windows/System32"));
  EXPECT_FALSE(fs::exists(drive_c_ / "windows"));
}

TEST_F(DosPathsTest, ARunsOwnTempFolderLiesInTheSharedOne) {
  // The run's folder is found under differently cased parents, and setting it leaves SystemFolder
  // as it was.
  fs::create_directories(drive_c_ / "WINDOWS/temp/orvessa-7-AbCdEf");
  DosPaths paths = Make();
  paths.SetOwnTempFolder("orvessa-7-AbCdEf");
  EXPECT_EQ(paths.TempFolder(), "C:\\windows\\Temp\\orvessa-7-AbCdEf\\");
  EXPECT_EQ(paths.ToHost(paths.TempFolder() + "KVTEMP\\a.txt"),
            drive_c_ / "WINDOWS/temp/orvessa-7-AbCdEf/KVTEMP/a.txt");
  EXPECT_EQ(paths.SystemFolder(), "C:\\windows\\System32");
}

TEST_F(DosPathsTest, RelativePathsStartAtTheCurrentDirectory) {
  DosPaths paths = Make();
  EXPECT_EQ(paths.CurrentDirectory(), "D:\\");
  // A relative argument is stored as written, in lower case, rather than in the case on disk.
  paths.SetCurrentDirectory("video");
  EXPECT_EQ(paths.CurrentDirectory(), "D:\\video");
  EXPECT_EQ(paths.ToHost("intro.mpg"), show_ / "Video/Intro.MPG");
  EXPECT_EQ(paths.ToHost("..\\case\\ab.TXT"), show_ / "Case/ab.TXT");
  EXPECT_EQ(paths.ToHost("\\video"), show_ / "Video");
  EXPECT_THROW(paths.SetCurrentDirectory("D:\\Missing"), DosPathError);
  EXPECT_THROW(paths.SetCurrentDirectory("intro.mpg"), DosPathError);
  // Neither a missing folder nor a file can become the current directory, and a failed set leaves
  // the previous one in place.
  EXPECT_EQ(paths.CurrentDirectory(), "D:\\video");
}

TEST_F(DosPathsTest, TheListingCacheNoticesANewName) {
  const fs::path live = show_ / "Live";
  fs::create_directory(live);
  // An old folder's listing is kept, so the second look must notice the change itself.
  fs::last_write_time(live, fs::file_time_type::clock::now() - std::chrono::hours(1));
  DosPaths paths = Make();
  EXPECT_EQ(paths.ToHost("D:\\live\\report.txt"), live / "report.txt");
  folder_.Write("show/Live/REPORT.TXT", "new");
  // Had the cached, empty listing been used, the name would still be kept as written in lower
  // case.
  EXPECT_EQ(paths.ToHost("D:\\live\\report.txt"), live / "REPORT.TXT");
}

}  // namespace
}  // namespace orvessa::services
