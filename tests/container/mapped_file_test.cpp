/*
 * Checks MappedFile, which maps a whole file into memory and can be moved. Through RangeOf it
 * turns a view into its mapping back into an offset, a length and a descriptor for reading the
 * same bytes from the file. Files it cannot open are errors.
 */
#include "container/mapped_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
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
  // Move assignment replaces a moved-from object, and an empty file maps to empty bytes.
  mapped = MappedFile(folder.Write("empty.bin", ""));
  EXPECT_TRUE(mapped.bytes().empty());
}

TEST(MappedFile, ViewsIntoTheMappingAreFoundInTheFile) {
  const services::TempFolder folder;
  const MappedFile mapped(folder.Write("a.bin", "header|payload"));
  const std::string elsewhere = "payload";
  // RangeOf goes by address, not content. Equal bytes held elsewhere, or a view running one byte
  // past the end, give nothing, while an empty view at the end is offset 14, length 0.
  const struct {
    const char* what;
    std::string_view view;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> range;
  } cases[] = {
      {"whole", mapped.bytes(), {{0, 14}}},
      {"tail", mapped.bytes().substr(7), {{7, 7}}},
      {"empty at the end", mapped.bytes().substr(14), {{14, 0}}},
      {"equal bytes elsewhere", elsewhere, std::nullopt},
      {"running past the end", {mapped.bytes().data() + 7, 8}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto range = mapped.RangeOf(c.view);
    ASSERT_EQ(range.has_value(), c.range.has_value());
    if (!range) continue;
    EXPECT_EQ(range->offset, c.range->first);
    EXPECT_EQ(range->length, c.range->second);
    std::string read(range->length, '\0');
    // The returned descriptor reads back the view's bytes at the returned offset.
    EXPECT_EQ(::pread(range->descriptor, read.data(), read.size(), range->offset),
              static_cast<ssize_t>(read.size()));
    EXPECT_EQ(read, c.view);
  }
}

TEST(MappedFile, UnreadableFilesAreErrorsNamingThem) {
  const services::TempFolder folder;
  // Both a missing file and a folder fail, with the path in the message.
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
