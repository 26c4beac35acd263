#include "container/mapped_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "container/container_error.h"
#include "pe_samples.h"

namespace orvessa::container {
namespace {

TEST(MappedFile, MapsContentAndSurvivesMoves) {
  const services::TempFolder folder;
  MappedFile mapped(folder.Write("a.bin", "content"));
  EXPECT_EQ(mapped.bytes(), "content");
  MappedFile moved(std::move(mapped));
  EXPECT_EQ(moved.bytes(), "content");
  mapped = MappedFile(folder.Write("empty.bin", ""));
  EXPECT_TRUE(mapped.bytes().empty());
}

TEST(MappedFile, UnreadableFilesAreErrorsNamingThem) {
  const services::TempFolder folder;
  for (const std::filesystem::path& path : {folder.path() / "missing.exe", folder.path()}) {
    try {
      MappedFile mapped(path);
      ADD_FAILURE() << path << ": no error";
    } catch (const ContainerError& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace orvessa::container
