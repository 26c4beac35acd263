/*
 * Checks FontRegistry using the Tahoma and MS Sans Serif files from fonts-wine. Families from
 * added files and folders become visible to QFontDatabase, and RemoveAll or destruction takes them
 * away again. Each test is skipped when the package is missing and fails at once when Tahoma is
 * already installed.
 */
#include "objects/font_registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

namespace orvessa::objects {
namespace {

bool FamilyAvailable(const QString& family) {
  return QFontDatabase::families().contains(family);
}

QString WineFont(const char* file) {
  return QDir(kWineFontFolder).filePath(file);
}

class FontRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(WineFont("tahoma.ttf"))) GTEST_SKIP() << "fonts-wine is not installed";
    // The test means nothing when the machine already has the family.
    ASSERT_FALSE(FamilyAvailable("Tahoma"));
  }
};

TEST_F(FontRegistryTest, RegisteredFontIsAvailableUntilRemoved) {
  FontRegistry registry;
  EXPECT_EQ(registry.AddFontFile(WineFont("tahoma.ttf")), QStringList{"Tahoma"});
  EXPECT_TRUE(FamilyAvailable("Tahoma"));
  registry.RemoveAll();
  EXPECT_FALSE(FamilyAvailable("Tahoma"));
}

TEST_F(FontRegistryTest, DestructorRemovesTheFonts) {
  {
    FontRegistry registry;
    registry.AddFontFile(WineFont("tahoma.ttf"));
    ASSERT_TRUE(FamilyAvailable("Tahoma"));
  }
  EXPECT_FALSE(FamilyAvailable("Tahoma"));
}

// A folder adds every family found in it, MS Sans Serif among them.
TEST_F(FontRegistryTest, FolderAddsTheWindowsFamiliesPresentationsName) {
  FontRegistry registry;
  const QStringList families = registry.AddFontFolder(kWineFontFolder);
  EXPECT_TRUE(families.contains("Tahoma"));
  EXPECT_TRUE(families.contains("MS Sans Serif"));
  EXPECT_TRUE(FamilyAvailable("MS Sans Serif"));
}

TEST_F(FontRegistryTest, FileThatIsNoFontAddsNothing) {
  QTemporaryDir folder;
  QFile file(folder.filePath("fake.ttf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("no font here");
  file.close();
  FontRegistry registry;
  // Text that is no font, a folder holding only that file, and a path that does not exist each
  // return an empty family list.
  EXPECT_TRUE(registry.AddFontFile(file.fileName()).isEmpty());
  EXPECT_TRUE(registry.AddFontFolder(folder.path()).isEmpty());
  EXPECT_TRUE(registry.AddFontFile(folder.filePath("missing.ttf")).isEmpty());
}

}  // namespace
}  // namespace orvessa::objects
