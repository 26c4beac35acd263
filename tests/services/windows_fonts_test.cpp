#include "services/windows_fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace orvessa::services {
namespace {

// Whether fontconfig lists a font whose file name ends in `ending`.
bool Listed(const std::string& ending) {
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  bool found = false;
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    const std::string name = reinterpret_cast<const char*>(file);
    found |= name.size() >= ending.size() &&
             name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

// Qt's font database frees fontconfig's configuration when it goes; these processes make none.
[[noreturn]] void ExitFreeingFontconfig(int code) {
  FcFini();
  std::exit(code);
}

// In a process of its own: the folder changes fontconfig's configuration for good. Qt clears
// fontconfig's application fonts whenever one is added or removed; the folder's fonts stay.
// Added on a thread, as the player adds it while it loads.
TEST(WindowsFontFolder, FontconfigListsItsTrueTypeFontsEvenAfterTheApplicationFontsAreCleared) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool added = WindowsFontConfigurationMeanwhile(kWineFontFolder).get().MakeCurrent();
        FcConfigAppFontClear(nullptr);
        // MS Sans Serif carries bitmaps only: bitmap fonts are usually left out.
        const bool listed =
            Listed("/tahoma.ttf") && Listed("/ms_sans_serif.ttf") && !Listed(".fon");
        ExitFreeingFontconfig(added && listed ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(WindowsFontFolder, AMissingFolderAddsNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        AddWindowsFontFolder("/nonexistent/orvessa-fonts");
        ExitFreeingFontconfig(Listed("/tahoma.ttf") ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

// The player drops the configuration when it ends before Qt starts: nothing changes, nothing is
// left behind (the sanitizers' leak check runs at this process's exit).
TEST(WindowsFontFolder, AConfigurationNeverMadeCurrentIsDroppedWithoutATrace) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FontConfiguration unused = WindowsFontConfigurationMeanwhile(kWineFontFolder).get();
        FontConfiguration moved = std::move(unused);
        const bool none_is_not_made_current = !FontConfiguration().MakeCurrent();
        moved = FontConfiguration();
        ExitFreeingFontconfig(none_is_not_made_current && !Listed("/tahoma.ttf") ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace orvessa::services
