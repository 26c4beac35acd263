/*
 * Checks the helpers behind opening a file or address from a presentation. ClassifyFile reads a
 * path and says whether it is missing, a document or a Windows program. IsAddress tells addresses
 * from file paths, and SplitParameters splits a parameter string into arguments. Files are written
 * to a temporary folder, and each case compares one result.
 */
#include "app/run_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

TEST(RunFileTest, TellsWhatOpeningAFileComesTo) {
  services::TempFolder folder;
  // Writes the bytes in binary mode and returns the path, so a case can make and name its file in
  // one expression.
  const auto file = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    return folder.path() / name;
  };
  struct Case {
    std::filesystem::path path;
    FileLaunch launch;
  };
  // A folder counts as a document. A file starting with "MZ" is a program whatever its name. .BAT
  // and .com files are programs by extension, case aside, even when empty.
  const Case cases[] = {
      {folder.path() / "missing.txt", FileLaunch::kMissing},
      {folder.path(), FileLaunch::kDocument},
      {file("notes.txt", "text"), FileLaunch::kDocument},
      {file("readme", "MZ? no, plain text"), FileLaunch::kWindowsProgram},
      // An executable image without the project resource is another program.
      {file("setup.exe", "MZ\x90\x00 and no header"), FileLaunch::kWindowsProgram},
      {file("RUN.BAT", "@echo off"), FileLaunch::kWindowsProgram},
      {file("tool.com", ""), FileLaunch::kWindowsProgram},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyFile(c.path), c.launch) << c.path;
}

TEST(RunFileTest, AddressesAreOpenedAsTheyAre) {
  // Spaces are allowed, the scheme is case-insensitive and mailto counts. A drive-letter path does
  // not count, and neither does a name that merely starts like a scheme.
  EXPECT_TRUE(IsAddress("http://example.org/a b"));
  EXPECT_TRUE(IsAddress("HTTPS://example.org"));
  EXPECT_TRUE(IsAddress("mailto:someone@example.org"));
  EXPECT_FALSE(IsAddress("D:\\docs\\mail.txt"));
  EXPECT_FALSE(IsAddress("mailbox.txt"));
}

TEST(RunFileTest, ParametersSplitAsAWindowsProgramReadsThem) {
  struct Case {
    std::string parameters;
    QStringList arguments;
  };
  // Runs of spaces collapse, and double quotes group words and are removed. Shell characters stay
  // literal, and bytes that are not UTF-8 are converted to the Unicode text shown.
  const Case cases[] = {
      {"", {}},
      {"one two", {"one", "two"}},
      {"  spaced   out ", {"spaced", "out"}},
      {"\"two words\" next", {"two words", "next"}},
      {"a;b $(x) |c", {"a;b", "$(x)", "|c"}},  // no shell reads them
      {"\xD3\xE1\xC7\xE3", {QString::fromUtf8("سلام")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitParameters(c.parameters), c.arguments) << c.parameters;
  }
}

}  // namespace
}  // namespace orvessa::app
