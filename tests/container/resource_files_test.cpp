/*
 * Tests how stored resources get file names for extraction. Embedded-file markers give their own
 * names: the path is stripped, control characters become underscores, names too long for the host
 * are cut to a tilde and eight hex digits before the extension, and clashes get a resource-name
 * prefix. Pictures take their extension from the picture name or from the bytes' signature.
 * PlainResourceFileName and PictureExtension are tested on their own.
 */
#include "container/resource_files.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "services/codepage.h"
#include "text/dos_path_text.h"

namespace orvessa::container {
namespace {

// Markers pair with the DATAE names in order, and each name keeps its letter case.
// "C:\cd\Intro.mp3" becomes "Intro.mp3", and "intro.mp3" still counts as a different name.
// "..\..\evil" keeps only "evil". "project.json" is prefixed to "DATAE4-project.json". IDATA1
// takes "PNG" from the picture name, BDATAG1 takes its extension from its bytes, SQLite3 becomes
// "sqlite3.dll", EXTRA stays as it is, and PDATA gets no entry.
TEST(NameResourceFiles, RecognisableSafeAndUniqueNames) {
  Project project;
  project.markers = {EmbeddedFileMarker{"C:\\cd\\Intro.mp3"}, EmbeddedFileMarker{"intro.mp3"},
                     EmbeddedFileMarker{"..\\..\\evil"}, EmbeddedFileMarker{"project.json"}};
  Page page;
  ImageObject image;
  image.picture = "logo.final.PNG";
  image.picture_number = 1;
  page.objects.push_back(Object{"logo", image, {}});
  project.pages.push_back(page);

  const std::vector<std::string> names = {"PDATA",  "DATAE1",  "datae2",  "DATAE3", "DATAE4",
                                          "IDATA1", "BDATAG1", "SQLite3", "EXTRA"};
  // The bytes line up with the names, and only BDATAG1 carries content to read a signature from.
  const std::vector<std::string_view> bytes = {"", "", "", "", "", "", "\x89PNG....", "", ""};
  const std::vector<ResourceRef> expected = {
      {"DATAE1", "Intro.mp3"},           {"datae2", "intro.mp3"},  {"DATAE3", "evil"},
      {"DATAE4", "DATAE4-project.json"}, {"IDATA1", "IDATA1.PNG"}, {"BDATAG1", "BDATAG1.png"},
      {"SQLite3", "sqlite3.dll"},        {"EXTRA", "EXTRA"}};
  EXPECT_EQ(NameResourceFiles(project, names, bytes), expected);
}

TEST(NameResourceFiles, SameNameTwiceKeepsTheFilesApart) {
  Project project;
  project.markers = {EmbeddedFileMarker{"a\\x.txt"}, EmbeddedFileMarker{"b\\x.txt"}};
  const auto refs = NameResourceFiles(project, {"DATAE1", "DATAE2"}, {"", ""});
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_EQ(refs[0].file, "x.txt");
  EXPECT_EQ(refs[1].file, "DATAE2-x.txt");
}

// The nth entry gets the resource name DATAEn and empty bytes, so only the marker text decides the
// file name.
std::vector<ResourceRef> NamesOfEmbedded(const std::vector<std::string>& entries) {
  Project project;
  std::vector<std::string> names;
  for (const std::string& entry : entries) {
    project.markers.push_back(EmbeddedFileMarker{entry});
    names.push_back("DATAE" + std::to_string(names.size() + 1));
  }
  return NameResourceFiles(project, names, std::vector<std::string_view>(names.size()));
}

// Sizes are counted after conversion from Windows-1256 to UTF-8, which is the length the 255-byte
// limit is checked against.
std::size_t Utf8Size(std::string_view cp1256) {
  return services::Cp1256ToUtf8(cp1256).size();
}

TEST(NameResourceFiles, ControlCharactersAreReplaced) {
  const auto refs =
      NamesOfEmbedded({std::string("nul\0tail.txt", 12), "esc\x1B[31m.txt", "del\x7F\t.txt"});
  ASSERT_EQ(refs.size(), 3u);
  EXPECT_EQ(refs[0].file, "nul_tail.txt");
  EXPECT_EQ(refs[1].file, "esc_[31m.txt");
  EXPECT_EQ(refs[2].file, "del__.txt");
}

// A Windows-1256 letter takes two bytes in UTF-8, so 128 Persian letters are already too many.
TEST(NameResourceFiles, NamesTooLongForTheHostAreShortenedKeepingTheirType) {
  const std::string persian = "\xD3\xE1\xC7\xE3";  // four letters
  std::string persian_name;
  for (int i = 0; i < 32; ++i) persian_name += persian;
  const struct {
    std::string entry;
    std::string tail;  // a regular expression
  } cases[] = {
      {std::string(300, 'a') + ".txt", "a~[0-9a-f]{8}\\.txt"},
      {"C:\\cd\\" + std::string(300, 'a') + "b.txt", "a~[0-9a-f]{8}\\.txt"},
      {persian_name + ".mp3", "\xD3~[0-9a-f]{8}\\.mp3"},
      // An "extension" that long is no file type; it is cut like the rest.
      {"a." + std::string(300, 'x'), "x~[0-9a-f]{8}"},
      {std::string(251, 'a') + ".txt", "a\\.txt"},
  };
  std::vector<std::string> entries;
  for (const auto& c : cases) entries.push_back(c.entry);
  const auto refs = NamesOfEmbedded(entries);
  ASSERT_EQ(refs.size(), std::size(cases));
  std::set<std::string> files;
  for (std::size_t i = 0; i < refs.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string& file = refs[i].file;
    files.insert(file);
    // A cut name must stay within 255 UTF-8 bytes yet above 240. It must end in the last kept
    // character, a tilde, eight hex digits and the extension, and it must begin as the entry's
    // file-name part does.
    EXPECT_LE(Utf8Size(file), 255u);
    EXPECT_GT(Utf8Size(file), 240u) << "cut more than needed: " << file;
    EXPECT_TRUE(std::regex_search(file, std::regex(cases[i].tail + "$"))) << file;
    EXPECT_EQ(file.substr(0, 2), text::FileNamePart(cases[i].entry).substr(0, 2));
  }
  // The first two differ only near their ends, the last fits as it is.
  EXPECT_EQ(files.size(), refs.size());
  // 251 letters plus ".txt" come to exactly 255 bytes, so this name is kept whole.
  EXPECT_EQ(refs.back().file, cases[std::size(cases) - 1].entry);
}

// Each way of keeping names apart may itself meet a name that is taken.
TEST(NameResourceFiles, NamesStayUniqueWhenTheirDisambiguationIsTakenToo) {
  const std::string long_name = std::string(300, 'a') + ".txt";
  const auto refs = NamesOfEmbedded(
      {"x.txt", "DATAE3-x.txt", "x.txt", "x.txt", "a\\" + long_name, "b\\" + long_name});
  std::set<std::string> files;
  for (const ResourceRef& ref : refs) {
    EXPECT_LE(Utf8Size(ref.file), 255u) << ref.file;
    files.insert(ref.file);
  }
  EXPECT_EQ(files.size(), refs.size());
  // The third "x.txt" would become "DATAE3-x.txt", but the second entry already took that name, so
  // it gets "DATAE3-2-x.txt". The fourth simply gets "DATAE4-x.txt". The two long names cut to the
  // same text must still differ.
  EXPECT_EQ(refs[2].file, "DATAE3-2-x.txt");
  EXPECT_EQ(refs[3].file, "DATAE4-x.txt");
}

// The file's extension is kept only when it is plain: a non-ASCII one is dropped. A taken result
// gets prefixed once more, and the resource name ".." is replaced by "resource".
TEST(PlainResourceFileName, ResourceNameWithAPlainExtensionNeverTaken) {
  const struct {
    ResourceRef ref;
    std::set<std::string> taken;
    std::string expected;
  } cases[] = {
      {{"DATAE3", "\xD3\xE1\xC7\xE3.mp3"}, {}, "DATAE3.mp3"},
      {{"DATAE3", "song.m\xD3"}, {}, "DATAE3"},
      {{"DATAE3", "what?.txt"}, {"DATAE3.txt"}, "DATAE3-DATAE3.txt"},
      {{"..", "x.txt"}, {}, "resource.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlainResourceFileName(c.ref, c.taken), c.expected) << c.ref.file;
  }
}

TEST(PictureExtension, BySignature) {
  // The extension is chosen from the leading bytes, and unknown content gets ".bin".
  EXPECT_EQ(PictureExtension("\xFF\xD8\xFF\xE0"), ".jpg");
  EXPECT_EQ(PictureExtension("BM...."), ".bmp");
  EXPECT_EQ(PictureExtension("GIF89a"), ".gif");
  EXPECT_EQ(PictureExtension(std::string_view("\0\0\1\0", 4)), ".ico");
  EXPECT_EQ(PictureExtension("junk"), ".bin");
}

}  // namespace
}  // namespace orvessa::container
