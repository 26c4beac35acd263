/*
 * Checks the pure helpers that turn a Flash object's settings into the options and JavaScript the
 * host page receives. FlashMovieOptions maps the object's numeric codes, colour, menu flag and
 * playing state to a JSON object. FlashLoadScript and FlashCallScript wrap a movie address or a
 * function call into one statement that spreads a JSON array into an `orvessa` function. No page
 * or runtime is started, so each expectation compares exact text.
 */
#include "app/panes/flash_host_page.h"

#include <gtest/gtest.h>

#include "objects/kv_flash.h"

namespace orvessa::app {
namespace {

// Both fields get the same code, so each row checks a quality and a scale mapping at once. Codes 4
// and 5 show that scale falls back to "showAll" where quality still differs, and 255 shows the
// default for both.
TEST(FlashMovieOptions, MapTheControlsCodesToTheRuntimes) {
  struct Case {
    int code;
    const char* quality;
    const char* scale;
  } cases[] = {{0, "low", "showAll"},   {1, "high", "noBorder"},  {2, "low", "exactFit"},
               {3, "high", "noScale"},  {4, "medium", "showAll"}, {5, "best", "showAll"},
               {255, "high", "showAll"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh object on each pass, so no setting carries over from the previous case.
    objects::TKVFlash flash;
    flash.Quality = static_cast<std::uint8_t>(c.code);
    flash.ScaleMode = static_cast<std::uint8_t>(c.code);
    const QJsonObject options = FlashMovieOptions(flash);
    EXPECT_EQ(options["quality"].toString().toStdString(), c.quality);
    EXPECT_EQ(options["scale"].toString().toStdString(), c.scale);
  }
}

TEST(FlashMovieOptions, CarryColourMenuAndWhetherItPlays) {
  objects::TKVFlash flash;
  // The colour is stored as red + 256·green + 65536·blue, so 0x30, 0x20, 0x10 come out in that
  // order as "#302010".
  flash.SetBackgroundColor(text::Color{0x30 + 0x20 * 256 + 0x10 * 65536});
  flash.Menu = true;
  flash.Playing = false;
  const QJsonObject options = FlashMovieOptions(flash);
  EXPECT_EQ(options["backgroundColor"].toString().toStdString(), "#302010");
  EXPECT_TRUE(options["menu"].toBool());
  EXPECT_EQ(options["autoplay"].toString().toStdString(), "off");
  flash.Playing = true;
  EXPECT_EQ(FlashMovieOptions(flash)["autoplay"].toString().toStdString(), "on");
}

// The address is a JavaScript string whatever the file is called.
TEST(FlashLoadScript, QuotesAndEncodesTheMovieAddress) {
  // The space, the double quotes and the non-ASCII letter are percent-encoded as UTF-8 (î becomes
  // %C3%AE), while the apostrophe stays as it is because the address sits in a double-quoted
  // string. The options follow as the second array element.
  const QString script = FlashLoadScript(QUrl::fromLocalFile("/tmp/it's \"new\"/fîlm.swf"),
                                         QJsonObject{{"menu", false}});
  EXPECT_EQ(script.toStdString(),
            R"(orvessa.load(...["file:///tmp/it's%20%22new%22/f%C3%AElm.swf",{"menu":false}]);)");
}

// Arguments stay texts, quotes and line breaks included.
TEST(FlashCallScript, PassesTextArguments) {
  // The function name is the first array element and the arguments follow it, JSON-escaped, so the
  // quote becomes \" and the line break \n.
  EXPECT_EQ(FlashCallScript("orvessaSet", {"a\"b", "1\n2"}).toStdString(),
            R"(orvessa.call(...["orvessaSet","a\"b","1\n2"]);)");
}

}  // namespace
}  // namespace orvessa::app
