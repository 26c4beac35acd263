/*
 * Tests the presentation executable writer end to end. Each test writes into a fresh temporary
 * folder and reads the result back through PeResources and ReadAppendedBlock. When wrestool is
 * installed, it also checks the result with that tool. The failure tests check three things: bad
 * input raises ContainerError, an existing output file stays as it was, and no stray file is left
 * behind.
 */
#include "container/pe_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "container/appended_block.h"
#include "container/container_error.h"
#include "container/pe_resources.h"
#include "pe_samples.h"

namespace orvessa::container {
namespace {

class PeWriterTest : public ::testing::Test {
 protected:
  // Always writes to show.exe. The failure test creates a file of that name first and checks that
  // it survives.
  std::filesystem::path Write(const std::vector<ResourceEntry>& rcdata,
                              const std::optional<std::string>& payload = std::nullopt) {
    const std::filesystem::path out = folder_.path() / "show.exe";
    WritePresentationExe(out, rcdata, payload);
    return out;
  }

  // Lists file names only. Tests compare this set to prove that no temporary or partial output
  // remains.
  std::set<std::string> FolderContents() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  services::TempFolder folder_;
};

TEST_F(PeWriterTest, ResourcesReadBackByNameInAnyCase) {
  const std::filesystem::path file = Write(SampleResources(), "1\r\nfree text");
  const PeResources resources = PeResources::Open(file);

  // Stored upper-case and sorted, as a loader expects them.
  EXPECT_EQ(resources.RcDataNames(),
            (std::vector<std::string>{"BDATAG1", "DATAE1", "EMPTY", "PDATA"}));
  // Lookups ignore case, so all three spellings find the resource stored as PDATA.
  for (const char* name : {"PDATA", "pdata", "PdAtA"}) {
    EXPECT_EQ(resources.FindRcData(name), "KVC container") << name;
  }
  EXPECT_EQ(resources.FindRcData("datae1"), AllByteValues());
  ASSERT_TRUE(resources.FindRcData("Empty").has_value());
  EXPECT_EQ(resources.FindRcData("Empty")->size(), 0u);
  // A shorter name, a longer name, a trailing space and an empty name must each miss, not match by
  // prefix or by ignoring blanks.
  for (const char* absent : {"DATAE2", "DATAE", "PDATA ", ""}) {
    EXPECT_FALSE(resources.FindRcData(absent).has_value()) << absent;
  }

  std::string payload;
  ASSERT_TRUE(ReadAppendedBlock(file, payload));
  EXPECT_EQ(payload, "1\r\nfree text");
  // The trailer and payload follow the image directly.
  EXPECT_EQ(resources.ImageEnd() + payload.size() + 4, std::filesystem::file_size(file));
}

TEST_F(PeWriterTest, MediaFilesAreStreamedWhole) {
  // Longer than the copy buffer and not a multiple of it, so that chunk edges show.
  std::string media(2'500'003, '\0');
  // Mixing i and i / 251 makes the bytes vary along the whole file. A chunk written twice, skipped
  // or out of order then breaks the comparison.
  for (std::size_t i = 0; i < media.size(); ++i) media[i] = static_cast<char>(i * 7 + i / 251);
  const std::filesystem::path source = folder_.Write("media/video.avi", media);

  const std::filesystem::path file =
      Write({{"DATAE1", source}, {"DATAE2", std::string("after")}}, std::nullopt);
  const PeResources resources = PeResources::Open(file);
  EXPECT_EQ(resources.FindRcData("DATAE1"), media);
  EXPECT_EQ(resources.FindRcData("DATAE2"), "after");
}

std::string CommandOutput(const std::string& command) {
  // pclose is the deleter, so the pipe closes on return. If popen fails the pointer is null, the
  // loop never runs and the output is empty.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char buffer[4096];
  while (pipe) {
    const std::size_t got = fread(buffer, 1, sizeof buffer, pipe.get());
    if (got == 0) break;
    output.append(buffer, got);
  }
  return output;
}

TEST_F(PeWriterTest, IndependentToolListsAndExtractsEveryResource) {
  // Skips rather than fails when wrestool is not on the PATH.
  if (std::system("command -v wrestool > /dev/null 2>&1") != 0) GTEST_SKIP() << "no wrestool";
  const std::filesystem::path file = Write(SampleResources(), "0");
  // Single quotes keep a temporary path with spaces as one shell argument.
  const std::string quoted = "'" + file.string() + "'";

  const std::string listing = CommandOutput("wrestool -l " + quoted + " 2>&1");
  // e.g. "--type=10 --name='PDATA' --language=0 [type=rcdata offset=0x2230 size=13]"
  const std::regex line(
      R"(--type=10 --name='(\w+)' --language=0 \[type=rcdata offset=0x[0-9a-f]+ size=(\d+)\])");
  std::map<std::string, std::size_t> listed;
  for (std::sregex_iterator it(listing.begin(), listing.end(), line), end; it != end; ++it) {
    // Maps each captured name to its captured size. A missing or extra resource then shows up when
    // the maps are compared.
    listed[(*it)[1]] = std::stoul((*it)[2]);
  }
  const std::map<std::string, std::size_t> expected = {
      {"BDATAG1", 10}, {"DATAE1", 256}, {"EMPTY", 0}, {"PDATA", 13}};
  EXPECT_EQ(listed, expected) << listing;

  // Extracts raw bytes with the outside tool and compares them byte for byte.
  EXPECT_EQ(CommandOutput("wrestool -x --raw --type=10 --name=DATAE1 " + quoted), AllByteValues());
}

TEST_F(PeWriterTest, BadNamesAreRefused) {
  const struct {
    const char* why;
    std::vector<std::string> names;
  } cases[] = {
      {"empty name", {""}},
      {"numbered-resource form", {"#12"}},
      {"not ASCII", {"DATA\xC7"}},
      {"control character", {"DATA\t1"}},
      {"same name in another case", {"DataE1", "DATAE1"}},
  };
  for (const auto& c : cases) {
    std::vector<ResourceEntry> rcdata;
    for (const std::string& name : c.names) rcdata.push_back({name, std::string("x")});
    // Each case is written on its own, so one refusal cannot hide another.
    EXPECT_THROW(Write(rcdata), ContainerError) << c.why;
  }
  // The empty folder shows that no refused write left an output or a temporary file.
  EXPECT_TRUE(FolderContents().empty());
}

TEST_F(PeWriterTest, FailureLeavesTheOldFileAndNoTemporaryFile) {
  const std::filesystem::path out = folder_.Write("show.exe", "previous");
  const std::filesystem::path missing = folder_.path() / "missing.wav";
  try {
    // The missing source comes second, so the writer fails partway through, after PDATA was
    // handled.
    Write({{"PDATA", std::string("data")}, {"DATAE1", missing}});
    FAIL() << "no error";
  } catch (const ContainerError& error) {
    // The error message must name the path that could not be read.
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadWholeFile(out), "previous");
  EXPECT_EQ(FolderContents(), std::set<std::string>{"show.exe"});
}

TEST_F(PeWriterTest, ResourcesOverFourGibibytesAreRefused) {
  const std::filesystem::path huge = folder_.Write("huge.bin", "");
  // A length one byte past 2^32 is the smallest size over the limit.
  std::filesystem::resize_file(huge, (std::uint64_t{1} << 32) + 1);  // sparse, takes no space
  try {
    Write({{"DATAE1", huge}});
    FAIL() << "no error";
  } catch (const ContainerError& error) {
    EXPECT_NE(std::string(error.what()).find("4 GiB"), std::string::npos) << error.what();
  }
  // Only the source file remains; no show.exe was created.
  EXPECT_EQ(FolderContents(), std::set<std::string>{"huge.bin"});
}

}  // namespace
}  // namespace orvessa::container
