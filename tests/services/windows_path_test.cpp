/*
 * Tests ParseWindowsPath, which turns DOS-style text into a WindowsPath relative to a current
 * drive and folder, by comparing the result's ToString with expected text. The first table covers
 * separators, "." and "..", trailing dots and blanks, relative and drive-relative forms, and high
 * bytes. The second lists inputs that must throw DosPathError with the input quoted in the
 * message.
 */
#include "services/windows_path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvessa::services {
namespace {

// kRoot is the root of drive D; kWork, D:\work\sub, is the current folder for the relative cases.
const WindowsPath kRoot{'D', {}};
const WindowsPath kWork{'D', {"work", "sub"}};

TEST(ParseWindowsPath, AppliesTheWindowsLexicalRules) {
  struct Case {
    const char* text;
    // A reference is enough because every case names one of the file-scope constants.
    const WindowsPath& current;
    const char* expected;
  };
  // Example: "..\\x" from kWork goes up from D:\work\sub to D:\work and then adds x. "E:x" starts
  // at E's root because the current folder belongs to D.
  const Case cases[] = {
      {"D:\\Video\\Intro.MPG", kRoot, "D:\\Video\\Intro.MPG"},
      // Separators: both kinds, doubled ones collapse, a closing one is dropped.
      {"d:/video//intro.mpg", kRoot, "D:\\video\\intro.mpg"},
      {"D:\\\\a\\/\\b\\", kRoot, "D:\\a\\b"},
      // "." and "..", which never leave the drive.
      {"D:\\a\\.\\b\\..\\c", kRoot, "D:\\a\\c"},
      {"D:\\..\\..\\x", kRoot, "D:\\x"},
      {"..\\..\\..\\..", kWork, "D:\\"},
      // Trailing dots and blanks go from the last component only.
      {"D:\\a\\name. . ", kRoot, "D:\\a\\name"},
      {"D:\\a. \\b", kRoot, "D:\\a. \\b"},
      {"D:\\a\\...", kRoot, "D:\\a"},
      {" lead", kRoot, "D:\\ lead"},
      // Relative forms.
      {"readme.txt", kWork, "D:\\work\\sub\\readme.txt"},
      {"..\\x", kWork, "D:\\work\\x"},
      {"\\x", kWork, "D:\\x"},
      {"D:x", kWork, "D:\\work\\sub\\x"},
      {"d:", kWork, "D:\\work\\sub"},
      {"E:x", kWork, "E:\\x"},
      {"e:", kWork, "E:\\"},
      // Bytes above 0x7F are names like any other.
      {"D:\\\xC8\xE1\xE5\\\xDA\xE1\xED", kRoot, "D:\\\xC8\xE1\xE5\\\xDA\xE1\xED"},
  };
  for (const auto& c : cases) {
    // Streaming c.text names the input of a failing case.
    EXPECT_EQ(ParseWindowsPath(c.text, c.current).ToString(), c.expected) << c.text;
  }
}

TEST(ParseWindowsPath, RejectsPathsOfNoDriveNamingThem) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // The NUL case is built with an explicit length of 6, because a plain literal would stop at the
  // NUL; the message shows it as <NUL>.
  const Case cases[] = {
      {"", ""},
      {"   ", "   "},
      {"\\\\server\\share\\file.txt", "\\\\server\\share\\file.txt"},
      {"//server/share", "//server/share"},
      {"\\\\?\\C:\\x", "\\\\?\\C:\\x"},
      {std::string("D:\\a\0b", 6), "D:\\a<NUL>b"},
  };
  for (const auto& c : cases) {
    try {
      ParseWindowsPath(c.text, kRoot);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << "accepted " << c.shown;
    } catch (const DosPathError& error) {
      // The message must hold the input in double quotes.
      EXPECT_THAT(error.what(), testing::HasSubstr("\"" + c.shown + "\"")) << c.shown;
    }
  }
}

}  // namespace
}  // namespace orvessa::services
