/*
 * Plays presentations from a disc folder and from an ISO 9660 image made of it with xorriso. Runs
 * tell presentations apart by page 1's height. The tests cover which program autorun.inf names
 * whatever its letter case, the fallback to the only presentation in the root, and an image
 * counting as one more CD-ROM drive rooted at D:\. They also cover unpacking each image content
 * once into the cache, and failures with a reason for discs that name no single presentation and
 * for files that are not ISO images.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

namespace fs = std::filesystem;

// ChildProcess uses posix_spawn, which does not search PATH, so the full path is found here. PATH
// falls back to /usr/bin:/bin when unset. The loop runs up to start == size so the last entry is
// tried, and npos is clamped to the string's end. With no match the bare name is returned and the
// spawn fails with its reason.
fs::path InPath(const std::string& program) {
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    const fs::path candidate = fs::path(path.substr(start, end - start)) / program;
    if (fs::exists(candidate)) return candidate;
    start = end + 1;
  }
  return program;
}

// Presentations told apart by the height of page 1; the runs print that height, the folder of
// the program as scripts see it and how many CD-ROM drives they see.
class DiscTest : public PlayerTest {
 protected:
  // Both folders lie inside the fixture's folder, so each test starts with an empty disc and
  // cache.
  fs::path disc() const { return folder_.path() / "disc"; }
  fs::path cache() const { return folder_.path() / "cache"; }

  // The packed file is moved to its place on the disc, with its folders created first.
  void AddPresentation(const std::string& relative, int page_height) {
    const auto packed = Pack(ProjectJson({PageJson("Main", 200, page_height)}));
    fs::create_directories((disc() / relative).parent_path());
    fs::rename(packed, disc() / relative);
  }
  void AddFile(const std::string& relative, const std::string& bytes) {
    fs::create_directories((disc() / relative).parent_path());
    // Bytes are written as given, so CR LF line ends reach the disc unchanged.
    std::ofstream(disc() / relative, std::ios::binary) << bytes;
  }

  // An ISO 9660 image of the disc folder with Joliet names.
  fs::path MakeImage(const std::string& name = "disc.iso") {
    const fs::path image = folder_.path() / name;
    // -J adds Joliet names, so the mixed-case names on the disc survive in the image.
    const auto made = RunProcess(InPath("xorriso"), {"-as", "mkisofs", "-quiet", "-J", "-o",
                                                     image.string(), disc().string()});
    EXPECT_EQ(made.exit_code, 0) << made.err;
    return image;
  }

  ProcessResult Start(const fs::path& named) {
    auto environment = PlayerEnvironment();
    // XDG_CACHE_HOME is pointed into the fixture, so unpacked images land where the tests look and
    // nothing is left outside.
    environment["XDG_CACHE_HOME"] = cache().string();
    return RunProcess(kPlayer,
                      {"--offscreen", "--quit-after", "300", "--print-vars", "--exec",
                       "#height=@7%(1)\n$src=\"[src]\"\n#cdroms=@20%(\"CDROM\")", named.string()},
                      environment);
  }
};

TEST_F(DiscTest, AutorunNamesTheProgramWhateverTheLetterCase) {
  AddPresentation("other.exe", 111);
  AddPresentation("Show/Start.exe", 123);
  // The autorun section and key are in a different case from their use, and the path differs in
  // case from the file and uses a backslash. It is quoted, followed by an argument, and the file
  // has CR LF lines and a comment line. The expected $src shows the folder as it is spelled on the
  // disc.
  AddFile("AUTORUN.INF",
          "; a comment\r\n[AutoRun]\r\nOPEN=\"show\\START.EXE\" /fullscreen\r\n"
          "icon=show.ico\r\n");
  for (const fs::path& named : std::vector<fs::path>{disc(), MakeImage()}) {
    const auto run = Start(named);
    ASSERT_EQ(run.exit_code, 0) << named << run.err;
    auto vars = PrintedVariables(run.out);
    EXPECT_EQ(vars["#height"], "123") << named;
    EXPECT_EQ(vars["$src"], "D:\\Show\\") << named;
  }
}

// Each case falls back to demo.exe. The autorun is missing, has no [autorun] section, or opens
// setup.exe, which is not a presentation. extras/more.exe is ignored because it is not in the
// root.
TEST_F(DiscTest, OtherwiseTheOnlyPresentationInTheRootPlays) {
  AddPresentation("demo.exe", 140);
  AddPresentation("extras/more.exe", 150);  // not in the root
  AddFile("setup.exe", "MZ not a presentation");
  const struct {
    const char* what;
    std::string autorun;
  } cases[] = {
      {"no autorun.inf", ""},
      {"no [autorun] section", "[other]\nopen=demo2.exe\n"},
      {"autorun opens a launcher", "[autorun]\nopen=setup.exe\n"},
  };
  for (const auto& test : cases) {
    // The previous case's autorun.inf is removed so it cannot carry over, and each case gets its
    // own image file.
    fs::remove(disc() / "autorun.inf");
    if (!test.autorun.empty()) AddFile("autorun.inf", test.autorun);
    for (const fs::path& named :
         std::vector<fs::path>{disc(), MakeImage(std::string(test.what) + ".iso")}) {
      const auto run = Start(named);
      ASSERT_EQ(run.exit_code, 0) << test.what << ' ' << named << run.err;
      EXPECT_EQ(PrintedVariables(run.out)["#height"], "140") << test.what << ' ' << named;
    }
  }
}

TEST_F(DiscTest, AnImageIsACdRomDriveAndAFolderKeepsItsOwnKind) {
  AddPresentation("demo.exe", 100);
  const auto from_folder = Start(disc());
  const auto from_image = Start(MakeImage());
  ASSERT_EQ(from_folder.exit_code, 0) << from_folder.err;
  ASSERT_EQ(from_image.exit_code, 0) << from_image.err;
  // The folder run's count is the machine's own baseline, so the test holds whatever drives the
  // host has.
  const int folder_cdroms = std::stoi(PrintedVariables(from_folder.out)["#cdroms"]);
  EXPECT_EQ(std::stoi(PrintedVariables(from_image.out)["#cdroms"]), folder_cdroms + 1);
  EXPECT_EQ(PrintedVariables(from_image.out)["$src"], "D:\\");
}

TEST_F(DiscTest, AnImageIsUnpackedOnceByItsContent) {
  AddPresentation("demo.exe", 100);
  const auto image = MakeImage();
  const auto copy = folder_.path() / "copy.iso";
  fs::copy_file(image, copy);
  // The same image twice and then a byte-identical copy under another name must all share one
  // cache folder, since the folder is chosen by content.
  for (const auto& named : std::vector<fs::path>{image, image, copy}) {
    const auto run = Start(named);
    ASSERT_EQ(run.exit_code, 0) << run.err;
  }
  ASSERT_TRUE(fs::is_directory(cache() / "orvessa" / "discs"));
  std::vector<fs::path> unpacked;
  for (const auto& entry : fs::directory_iterator(cache() / "orvessa" / "discs")) {
    unpacked.push_back(entry.path());
  }
  // A second folder would mean the copy was unpacked again or an unpacking was left half-done.
  ASSERT_EQ(unpacked.size(), 1u) << "one folder for one content, nothing half-done";
  EXPECT_EQ(unpacked[0].filename().string().size(), 64u);
  EXPECT_TRUE(fs::is_regular_file(unpacked[0] / "demo.exe"));
}

TEST_F(DiscTest, DiscsThatDoNotNameOnePresentationFailWithAReason) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, int>> presentations;
    std::string autorun;
    std::vector<std::string> in_message;
  } cases[] = {
      {"two candidates", {{"a.exe", 100}, {"B.EXE", 110}}, "", {"a.exe", "B.EXE", "several"}},
      {"none", {{"sub/a.exe", 100}}, "", {"no presentation"}},
      {"autorun names a missing file",
       {{"a.exe", 100}},
       "[autorun]\nopen=gone.exe\n",
       {"gone.exe"}},
  };
  for (const auto& test : cases) {
    // The disc folder is emptied between cases, so presentations from one case do not change the
    // next.
    fs::remove_all(disc());
    fs::create_directories(disc());
    for (const auto& [name, height] : test.presentations) AddPresentation(name, height);
    if (!test.autorun.empty()) AddFile("autorun.inf", test.autorun);
    for (const fs::path& named :
         std::vector<fs::path>{disc(), MakeImage(std::string(test.what) + ".iso")}) {
      const auto run = Start(named);
      EXPECT_EQ(run.exit_code, 1) << test.what << ' ' << named;
      // Each listed part must appear in stderr, for both the folder and the image.
      for (const auto& part : test.in_message) {
        EXPECT_NE(run.err.find(part), std::string::npos) << test.what << ": " << run.err;
      }
    }
  }
}

TEST_F(DiscTest, AFileThatIsNotAnIsoImageIsRefusedAndLeavesNoCache) {
  for (const auto& [name, bytes] :
       std::vector<std::pair<std::string, std::string>>{{"empty.iso", ""},
                                                        {"text.iso", std::string(40000, 'x')},
                                                        {"zip.iso", "PK\x03\x04rest"}}) {
    const auto image = folder_.path() / name;
    std::ofstream(image, std::ios::binary) << bytes;
    const auto run = Start(image);
    EXPECT_EQ(run.exit_code, 1) << name;
    EXPECT_NE(run.err.find("not an ISO 9660 disc image"), std::string::npos) << run.err;
  }
  // The cache folder may never have been made or may be empty; either way nothing was left behind.
  EXPECT_TRUE(!fs::exists(cache() / "orvessa" / "discs") ||
              fs::is_empty(cache() / "orvessa" / "discs"));
}

}  // namespace
}  // namespace orvessa::integration
