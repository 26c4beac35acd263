#include "container/resource_files.h"

#include <gtest/gtest.h>

namespace orvessa::container {
namespace {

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

TEST(PictureExtension, BySignature) {
  EXPECT_EQ(PictureExtension("\xFF\xD8\xFF\xE0"), ".jpg");
  EXPECT_EQ(PictureExtension("BM...."), ".bmp");
  EXPECT_EQ(PictureExtension("GIF89a"), ".gif");
  EXPECT_EQ(PictureExtension(std::string_view("\0\0\1\0", 4)), ".ico");
  EXPECT_EQ(PictureExtension("junk"), ".bin");
}

}  // namespace
}  // namespace orvessa::container
