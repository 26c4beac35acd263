/*
 * Tests ReadMp3Tag, which looks only at a file's last 128 bytes, wants the marker "TAG" in upper
 * case at their start, and takes each field up to its first zero byte or its end, with the bytes
 * unchanged. Mp3GenreName maps the genre byte through a table, giving "Other" past its end. Error
 * messages carry the script's path rather than the host path, and a DosPaths overload finds the
 * file without regard to case.
 */
#include "services/mp3_tag.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "services/dos_paths.h"
#include "temp_folder.h"

namespace orvessa::services {
namespace {

// A 128-byte trailer tag with each field padded by zero bytes.
std::string TagBytes(std::string_view title, std::string_view year, std::string_view comment,
                     unsigned char genre, std::string_view marker = "TAG") {
  // Layout by offset: marker 0 to 2, title 3 to 32, artist 33 to 62, album 63 to 92, year 93 to
  // 96, comment 97 to 126, genre at 127.
  std::string tag(128, '\0');
  tag.replace(0, 3, marker);
  tag.replace(3, title.size(), title);
  tag.replace(33, 6, "Artist");
  tag.replace(63, 5, "Album");
  tag.replace(93, year.size(), year);
  tag.replace(97, comment.size(), comment);
  tag[127] = char(genre);
  return tag;
}

// Both ends of the table and its edge: 148 is the last named entry, and 149 and up give "Other".
TEST(Mp3GenreName, TableEndsAndOther) {
  EXPECT_EQ(Mp3GenreName(0), "Blues");
  EXPECT_EQ(Mp3GenreName(79), "Hard Rock");
  EXPECT_EQ(Mp3GenreName(80), "Folk");
  EXPECT_EQ(Mp3GenreName(147), "Synthpop");
  EXPECT_EQ(Mp3GenreName(148), "Soundtrack");
  EXPECT_EQ(Mp3GenreName(149), "Other");
  EXPECT_EQ(Mp3GenreName(255), "Other");
}

TEST(ReadMp3Tag, Fixtures) {
  const std::string thirty_letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
  const std::string audio(1000, '\x55');
  struct Case {
    const char* why;
    std::string bytes;
    Mp3Tag expected;
  };
  // In the fixtures, a comment of "Live", 25 zero bytes and a track byte reads as "Live", and a
  // year starting with a zero byte reads as empty, because each field stops at its first zero.
  const Case cases[] = {
      {"a file of exactly 128 bytes is all tag",
       TagBytes("Song", "1999", "Nice", 17),
       {"Song", "Artist", "Album", "1999", "Rock", "Nice"}},
      {"the marker is upper case only", audio + TagBytes("Song", "1999", "Nice", 17, "tag"), {}},
      {"a field without a zero byte runs to its end",
       audio + TagBytes(thirty_letters, "2001", thirty_letters, 0),
       {thirty_letters, "Artist", "Album", "2001", "Blues", thirty_letters}},
      {"trailing blanks stay",
       audio + TagBytes("Song" + std::string(26, ' '), "2001", "", 13),
       {"Song" + std::string(26, ' '), "Artist", "Album", "2001", "Pop", ""}},
      {"genre 12 is named Other in the table",
       audio + TagBytes("", "", "", 12),
       {"", "Artist", "Album", "", "Other", ""}},
      {"genres past the table are Other",
       audio + TagBytes("", "", "", 200),
       {"", "Artist", "Album", "", "Other", ""}},
      {"the last genre repeats Soundtrack",
       audio + TagBytes("", "", "", 148),
       {"", "Artist", "Album", "", "Soundtrack", ""}},
      {"a year that starts with a zero byte is empty",
       audio + TagBytes("",
                        std::string("\0"
                                    "999",
                                    4),
                        "", 1),
       {"", "Artist", "Album", "", "Classic Rock", ""}},
      {"a track number behind a zero byte is not part of the comment",
       audio + TagBytes("", "", std::string("Live") + std::string(25, '\0') + "\x07", 1),
       {"", "Artist", "Album", "", "Classic Rock", "Live"}},
      {"bytes are copied without conversion",
       audio + TagBytes("\xD3\xE1\xC7\xE3", "", "", 2),
       {"\xD3\xE1\xC7\xE3", "Artist", "Album", "", "Country", ""}},
      {"only the end of the file is looked at", TagBytes("Front", "", "", 1) + audio, {}},
      {"shorter than a tag", TagBytes("Song", "1999", "Nice", 17).substr(0, 127), {}},
      {"empty file", "", {}},
  };
  const TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case overwrites the same file; the script path stays fixed and shows up only in
    // messages.
    const auto file = folder.Write("song.mp3", c.bytes);
    EXPECT_EQ(ReadMp3Tag(file, "D:\\song.mp3"), c.expected);
  }
}

TEST(ReadMp3Tag, UnopenableFileNamesTheScriptPathAndTheReason) {
  const TempFolder folder;
  struct Case {
    std::filesystem::path file;
    std::string expected;
  };
  // Each message gives the script path passed in, followed by the system's reason.
  const Case cases[] = {
      {folder.path() / "missing.mp3",
       "Cannot open file \"D:\\\xC2\xE5\xE4\xDF.mp3\". No such file or directory"},
      {folder.path(), "Cannot open file \"D:\\\xC2\xE5\xE4\xDF.mp3\". Is a directory"},
  };
  for (const Case& c : cases) {
    try {
      ReadMp3Tag(c.file, "D:\\\xC2\xE5\xE4\xDF.mp3");
      ADD_FAILURE() << "no error for " << c.file;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.expected);
    }
  }
}

TEST(ReadMp3Tag, ThroughDosPathsWithoutRegardToCase) {
  const TempFolder folder;
  std::string bytes(200, 'x');
  // In 200 bytes the tag starts at 72, which is 200 minus 128. The title holds "Intro" then 25 'x'
  // bytes with no zero, so only its first 5 bytes are compared; the zero at 72+33 empties the
  // artist.
  bytes.replace(72, 3, "TAG");
  bytes.replace(75, 5, "Intro");
  bytes[72 + 33] = '\0';
  folder.Write("Music/Intro.MP3", bytes);
  const DosPaths paths(
      DriveTable({folder.path(), folder.path() / "no-mounts",
                  [](const std::string&) -> std::optional<std::string> { return std::nullopt; }}));
  // A lower-case drive path reaches Music/Intro.MP3, so case is ignored along the way.
  EXPECT_EQ(ReadMp3Tag(paths, "d:\\music\\intro.mp3").title.substr(0, 5), "Intro");
  // A server path with no drive cannot be mapped and raises DosPathError.
  EXPECT_THROW(ReadMp3Tag(paths, "\\\\server\\share\\a.mp3"), DosPathError);
}

}  // namespace
}  // namespace orvessa::services
