/*
 * Checks ExtractPresentation, which writes each embedded file of a packed presentation into a
 * folder, along with a project.json that PackPresentation can pack again. Names the host cannot
 * take as they are still extract. Links already in the folder are replaced rather than followed. A
 * refused name falls back to the resource's plain name or is left out with a warning. Nothing is
 * written unless enough free space would remain.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "../services/temp_folder.h"
#include "container/presentation_file.h"
#include "container/project_json.h"
#include "services/codepage.h"

namespace orvessa::container {
namespace {

class ExtractPresentationTest : public testing::Test {
 protected:
  // A presentation whose embedded file n has entry n and holds "file n".
  void PackWith(const std::vector<std::string>& entries) {
    Project project;
    project.application.title = "T";
    project.appended_payload = "0";
    Page& page = project.pages.emplace_back();
    page.name = "Main";
    page.client_width = 200;
    page.client_height = 100;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      project.markers.push_back(EmbeddedFileMarker{entries[i]});
      project.resources.push_back({"DATAE" + n, n + ".bin"});
      temp.Write("source/" + n + ".bin", "file " + n);
    }
    PackPresentation(temp.Write("source/project.json", ProjectToJson(project).dump()), exe());
  }

  // Warnings are collected instead of stopping the extraction, and tests pass their own free-space
  // query to steer the disk check.
  void Extract(const services::FreeSpaceQuery& free_space = services::FreeSpace) {
    ExtractPresentation(
        OpenPresentationFile(exe()), dir(),
        [this](const std::string& warning) { warnings.push_back(warning); }, free_space);
  }

  // The extracted folder packed again.
  Project Repacked() {
    const auto again = temp.path() / "again.exe";
    PackPresentation(dir() / "project.json", again);
    return OpenPresentationFile(again).project;
  }

  std::filesystem::path exe() const { return temp.path() / "show.exe"; }
  std::filesystem::path dir() const { return temp.path() / "out"; }

  services::TempFolder temp;
  std::vector<std::string> warnings;
};

// Names no host file system takes as they are still extract, and the folder packs back.
TEST_F(ExtractPresentationTest, LongAndHostileNamesExtractAndPackBackToTheSameProject) {
  std::string persian;
  // Thirty-five repeats of a four-byte CP-1256 sequence make a 140-byte name before the .mp3.
  for (int i = 0; i < 35; ++i) persian += "\xD3\xE1\xC7\xE3";
  PackWith({std::string(300, 'a') + ".txt", persian + ".mp3", std::string("nul\0tail.txt", 12),
            "esc\x1B[31m.txt", "x.txt", "C:\\y\\x.txt"});
  Extract();
  EXPECT_TRUE(warnings.empty()) << warnings.front();

  const Project extracted = OpenPresentationFile(exe()).project;
  // One file per resource plus project.json, each found under its recorded name converted from
  // CP-1256 to UTF-8.
  EXPECT_EQ(services::FileNamesIn(dir()).size(), extracted.resources.size() + 1);
  for (std::size_t i = 0; i < extracted.resources.size(); ++i) {
    const ResourceRef& ref = extracted.resources[i];
    EXPECT_EQ(services::ReadFileBytes(dir() / services::Cp1256ToUtf8(ref.file)),
              "file " + std::to_string(i + 1))
        << ref.file;
  }
  EXPECT_EQ(Repacked(), extracted);
}

TEST_F(ExtractPresentationTest, LinksPlantedInTheFolderAreReplacedNotWrittenThrough) {
  PackWith({"x.txt"});
  const auto outside = temp.Write("outside.txt", "precious");
  std::filesystem::create_directory(dir());
  std::filesystem::create_symlink(outside, dir() / "x.txt");
  std::filesystem::create_hard_link(outside, dir() / "project.json");
  Extract();
  // Both the symlink and the hard link lead to outside.txt. Extraction must leave that file
  // unchanged and put a plain file where the link was.
  EXPECT_EQ(services::ReadFileBytes(outside), "precious");
  EXPECT_FALSE(std::filesystem::is_symlink(dir() / "x.txt"));
  EXPECT_EQ(services::ReadFileBytes(dir() / "x.txt"), "file 1");
  EXPECT_EQ(Repacked(), OpenPresentationFile(exe()).project);
}

// A folder standing under a name stands for a file system that refuses it.
TEST_F(ExtractPresentationTest, ARefusedNameFallsBackToThePlainNameOrIsLeftOut) {
  PackWith({"x.txt", "y.txt", "z.txt"});
  for (const char* taken : {"x.txt", "y.txt", "DATAE2.txt"}) {
    std::filesystem::create_directories(dir() / taken);
  }
  Extract();
  // x.txt is taken, so DATAE1 falls back to DATAE1.txt. y.txt and DATAE2.txt are both taken, so
  // DATAE2 is left out. z.txt is free.
  ASSERT_EQ(warnings.size(), 5u);
  EXPECT_NE(warnings[0].find("Cannot write file \"" + (dir() / "x.txt").string() + "\"."),
            std::string::npos)
      << warnings[0];
  EXPECT_EQ(warnings[1], "Resource DATAE1 is written as \"DATAE1.txt\" instead.");
  EXPECT_EQ(warnings[4], "Resource DATAE2 is left out of project.json.");
  EXPECT_EQ(services::ReadFileBytes(dir() / "DATAE1.txt"), "file 1");

  const std::vector<ResourceRef> listed = {{"DATAE1", "DATAE1.txt"}, {"DATAE3", "z.txt"}};
  EXPECT_EQ(ProjectFromJson(
                nlohmann::ordered_json::parse(services::ReadFileBytes(dir() / "project.json")))
                .resources,
            listed);
  const Project repacked = Repacked();
  // Repacking restores the original name x.txt for DATAE1, while the dropped DATAE2 stays missing.
  const std::vector<ResourceRef> named = {{"DATAE1", "x.txt"}, {"DATAE3", "z.txt"}};
  EXPECT_EQ(repacked.resources, named);
}

TEST_F(ExtractPresentationTest, NothingIsWrittenWhenTheFilesWouldNotLeaveTheMarginFree) {
  PackWith({"x.txt"});
  const auto reports = [](std::uintmax_t free) {
    return [free](const std::filesystem::path&) { return std::optional<std::uintmax_t>(free); };
  };
  // Free space equal to the margin is too little because the files must fit above it; one more MiB
  // is enough for this small file.
  EXPECT_THROW(Extract(reports(services::kFreeSpaceMargin)), std::runtime_error);
  EXPECT_EQ(services::FileNamesIn(dir()), std::set<std::string>{});
  Extract(reports(services::kFreeSpaceMargin + (1 << 20)));
  EXPECT_EQ(services::FileNamesIn(dir()), (std::set<std::string>{"x.txt", "project.json"}));
}

}  // namespace
}  // namespace orvessa::container
