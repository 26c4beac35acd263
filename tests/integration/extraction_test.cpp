/*
 * Packs presentations that embed files and checks how the player writes them out, both through
 * --extract and through the extract-at-start option. One test feeds names that are too long,
 * non-Latin or hold control bytes, then repacks the extracted folder and compares dumps. Two tests
 * plant symbolic links to an outside file where extracted files will land, and check that the file
 * keeps its bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

class ExtractionTest : public PlayerTest {
 protected:
  // A presentation that extracts every embedded file at start: entry n holds "file n".
  std::filesystem::path PackEmbedding(const std::vector<std::string>& entries) {
    Json project = ProjectJson({PageJson("Main", 200, 100)});
    project["application"]["options"]["extract_all"] = true;
    project["markers"] = Json::array();
    project["resources"] = Json::array();
    std::map<std::string, std::string> media;
    // Entries are numbered from 1: entries[1] gets resource DATAE2, backed by 2.bin holding "file
    // 2".
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      project["markers"].push_back(Json{{"tag", "EMBD"}, {"file_name", entries[i]}});
      project["resources"].push_back(Json{{"name", "DATAE" + n}, {"file", n + ".bin"}});
      media[n + ".bin"] = "file " + n;
    }
    return Pack(project, media);
  }

  // The same folder the scripts reach as [temp]KVTEMP.
  std::filesystem::path extraction_folder() const { return drive_c() / "windows/Temp/KVTEMP"; }
};

// Each name is one that once stopped the extraction or came out cut or with escapes.
TEST_F(ExtractionTest, HostileNamesExtractAndTheFolderPacksBackIntoTheSameProject) {
  std::string persian;
  // Four letters of two UTF-8 bytes each, repeated 35 times, give a 280-byte name before ".mp3".
  for (int i = 0; i < 35; ++i) persian += "سلام";
  const auto file = PackEmbedding({std::string(300, 'a') + ".txt", persian + ".mp3",
                                   std::string("nul\0tail.txt", 12), "esc\x1B[31m.txt"});
  const auto folder = folder_.path() / "extracted";
  const ProcessResult extract = RunPlayer({"--extract", folder.string(), file.string()});
  ASSERT_EQ(extract.exit_code, 0) << extract.err;
  EXPECT_EQ(extract.err, "");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_TRUE(names.contains("nul_tail.txt"));
  EXPECT_TRUE(names.contains("esc_[31m.txt"));
  // Four extracted files plus project.json.
  EXPECT_EQ(names.size(), 5u);

  const auto again = folder_.path() / "again.exe";
  const ProcessResult packed =
      RunProcess(kPack, {(folder / "project.json").string(), "-o", again.string()});
  ASSERT_EQ(packed.exit_code, 0) << packed.err;
  const ProcessResult dumped = RunPlayer({"--dump", file.string()});
  const ProcessResult dumped_again = RunPlayer({"--dump", again.string()});
  ASSERT_EQ(dumped.exit_code, 0) << dumped.err;
  // The repacked executable must dump exactly like the first one.
  EXPECT_EQ(dumped_again.out, dumped.out);
}

TEST_F(ExtractionTest, ALinkPlantedInTheExtractionFolderIsNotWrittenThrough) {
  const auto file = PackEmbedding({"note.txt"});
  const auto outside = folder_.Write("outside.txt", "precious");
  std::filesystem::create_directories(extraction_folder());
  // The link stands where extract_all writes note.txt and points at outside.txt.
  std::filesystem::create_symlink(outside, extraction_folder() / "note.txt");

  const ProcessResult run =
      Play(file, {"--exec", "#size=@18%(\"[temp]KVTEMP\\note.txt\")", "--print-vars"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // "file 1" is 6 bytes, so the presentation still reads its own file through this path.
  EXPECT_EQ(PrintedVariables(run.out)["#size"], "6") << "the presentation lost its file";
  EXPECT_EQ(ReadBytes(outside), "precious");
}

TEST_F(ExtractionTest, ALinkPlantedInTheExtractFolderIsNotWrittenThrough) {
  const auto file = PackEmbedding({"note.txt"});
  const auto outside = folder_.Write("outside.txt", "precious");
  const auto folder = folder_.path() / "extracted";
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink(outside, folder / "note.txt");
  std::filesystem::create_symlink(outside, folder / "project.json");

  const ProcessResult extract = RunPlayer({"--extract", folder.string(), file.string()});
  EXPECT_EQ(extract.exit_code, 0) << extract.err;
  EXPECT_EQ(ReadBytes(outside), "precious");
  EXPECT_EQ(ReadBytes(folder / "note.txt"), "file 1");
  // project.json is no longer a link after extraction.
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "project.json"));
}

}  // namespace
}  // namespace orvessa::integration
