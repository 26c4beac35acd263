/*
 * Tests FolderFiles, which opens one folder and writes or removes single-component names inside
 * it, returning a std::error_code that is false on success. A write replaces whatever stands under
 * the name, whether a link, a dangling link, a hard link or an older file, instead of writing
 * through it. A folder that is itself a link opens only with kFollow. The content can also be a
 * stretch of an open file descriptor, which is copied whole or not at all.
 */
#include "services/folder_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

class FolderFilesTest : public testing::Test {
 protected:
  FolderFilesTest() { std::filesystem::create_directory(folder()); }
  std::filesystem::path folder() const { return temp.path() / "folder"; }

  TempFolder temp;
  // The file the planted links point at; it must still read "precious" at the end.
  const std::filesystem::path outside = temp.Write("outside.txt", "precious");
};

// Whatever was planted under the name, the write lands in the folder and nothing else changes.
TEST_F(FolderFilesTest, WhatStandsUnderTheNameIsReplacedNotWrittenThrough) {
  std::filesystem::create_symlink(outside, folder() / "symlink.txt");
  std::filesystem::create_symlink(temp.path() / "absent.txt", folder() / "dangling.txt");
  // A hard link shares the outside file's data, so writing into it in place would change
  // outside.txt.
  std::filesystem::create_hard_link(outside, folder() / "hardlink.txt");
  temp.Write("folder/old.txt", "an old and longer content");
  const FolderFiles files(folder(), FolderLink::kRefuse);
  for (const char* name : {"symlink.txt", "dangling.txt", "hardlink.txt", "old.txt", "new.txt"}) {
    SCOPED_TRACE(name);
    // An empty error code converts to false, so this expects success.
    EXPECT_FALSE(files.Write(name, "new"));
    EXPECT_FALSE(std::filesystem::is_symlink(folder() / name));
    EXPECT_EQ(ReadFileBytes(folder() / name), "new");
  }
  EXPECT_EQ(ReadFileBytes(outside), "precious");
  // Writing through the dangling link would have created absent.txt.
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "absent.txt"));
}

TEST_F(FolderFilesTest, AFolderThatIsALinkIsOpenedOnlyWhenFollowed) {
  std::filesystem::create_directory_symlink(folder(), temp.path() / "link");
  // The folder link is tried both with and without a trailing separator, and kRefuse must reject
  // each spelling.
  for (const auto& path : {temp.path() / "link", temp.path() / "link/"}) {
    SCOPED_TRACE(path.string());
    EXPECT_THROW(FolderFiles(path, FolderLink::kRefuse), std::system_error);
    const FolderFiles followed(path, FolderLink::kFollow);
    EXPECT_FALSE(followed.Write("a.txt", "a"));
  }
  EXPECT_EQ(ReadFileBytes(folder() / "a.txt"), "a");
  // A missing folder throws even when links are followed.
  EXPECT_THROW(FolderFiles(temp.path() / "missing", FolderLink::kFollow), std::system_error);
}

TEST_F(FolderFilesTest, NamesThatAreNotOneWritableComponentFail) {
  const FolderFiles files(folder(), FolderLink::kRefuse);
  std::filesystem::create_directory(folder() / "taken");
  const struct {
    std::string name;
    std::errc error;
  } cases[] = {
      {"", std::errc::invalid_argument},
      {".", std::errc::invalid_argument},
      {"..", std::errc::invalid_argument},
      {"../escape.txt", std::errc::invalid_argument},
      // A NUL would otherwise end the name early, at "nul".
      {std::string("nul\0tail.txt", 12), std::errc::invalid_argument},
      {std::string(256, 'a'), std::errc::filename_too_long},
      {"taken", std::errc::file_exists},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::error_code error = files.Write(c.name, "x");
    EXPECT_EQ(error, c.error);
    // Every one of these failures counts as a name error, while an out-of-space error does not.
    EXPECT_TRUE(IsNameError(error));
  }
  EXPECT_FALSE(std::filesystem::exists(folder() / "nul"));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "escape.txt"));
  EXPECT_FALSE(files.Write(std::string(255, 'a'), "x"));
  EXPECT_FALSE(IsNameError(std::make_error_code(std::errc::no_space_on_device)));
}

// The kernel copies within one file system, and between two (a memory file here) falls back;
// stretches that start off a page boundary go through a pipe, several pipes' worth here, or a
// buffer when short.
TEST_F(FolderFilesTest, AStretchOfAnOpenFileIsCopied) {
  std::string content(2'500'000, '\0');
  // The byte pattern repeats every 251 bytes, which does not divide 4096, so a stretch copied from
  // the wrong offset would not compare equal.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
  const std::uint64_t size = content.size();
  const int on_disk = ::open(temp.Write("source.bin", content).c_str(), O_RDONLY | O_CLOEXEC);
  const int in_memory = ::memfd_create("source", MFD_CLOEXEC);
  ASSERT_GE(on_disk, 0);
  ASSERT_GE(in_memory, 0);
  ASSERT_EQ(::write(in_memory, content.data(), content.size()),
            static_cast<ssize_t>(content.size()));
  const FolderFiles files(folder(), FolderLink::kRefuse);
  const struct {
    std::uint64_t offset, length;
  } stretches[] = {{0, size}, {3, 7}, {4096, 300'000}, {1, size - 2}, {size - 1, 1}, {size, 0}};
  for (const int source : {on_disk, in_memory}) {
    for (const auto& stretch : stretches) {
      SCOPED_TRACE(std::to_string(source) + " at " + std::to_string(stretch.offset));
      EXPECT_FALSE(files.Write("copy.bin", FileRange{source, stretch.offset, stretch.length}));
      EXPECT_EQ(ReadFileBytes(folder() / "copy.bin"),
                content.substr(stretch.offset, stretch.length));
    }
    // A stretch running past the end leaves no short file behind, aligned or not.
    for (const std::uint64_t offset : {std::uint64_t{0}, std::uint64_t{10}}) {
      // Asking for one byte more than the source holds gives io_error, and no file is created
      // under the name.
      EXPECT_EQ(files.Write("short.bin", FileRange{source, offset, size - offset + 1}),
                std::errc::io_error);
      EXPECT_FALSE(std::filesystem::exists(folder() / "short.bin"));
    }
  }
  ::close(on_disk);
  ::close(in_memory);
}

TEST_F(FolderFilesTest, RemovingTakesTheLinkAndLeavesItsTarget) {
  std::filesystem::create_symlink(outside, folder() / "link.txt");
  const FolderFiles files(folder(), FolderLink::kRefuse);
  EXPECT_FALSE(files.Remove("link.txt"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder() / "link.txt")));
  EXPECT_EQ(ReadFileBytes(outside), "precious");
  // A second removal of the same name reports that nothing is there.
  EXPECT_EQ(files.Remove("link.txt"), std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace orvessa::services
