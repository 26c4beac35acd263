/*
 * Tests the color and font text conversions. Colors are packed with red in the lowest byte and
 * blue in the third. Fonts have a comma form (name, size, charset, style letters) and a colon form
 * (name, charset, size, hex color).
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "text/colors.h"
#include "text/fonts.h"

namespace orvessa::text {
namespace {

TEST(Colors, HexRgbBothWays) {
  EXPECT_EQ(HexRGBToColor("FF0000"), 255u);
  EXPECT_EQ(HexRGBToColor("00ff00"), 0x00FF00u);
  // "0000FF" is pure blue, which lands in the third byte.
  EXPECT_EQ(HexRGBToColor("0000FF"), 0xFF0000u);
  EXPECT_EQ(HexRGBToColor("563412"), 0x123456u);
  // Text shorter than six digits is not padded out: "F" gives 15.
  EXPECT_EQ(HexRGBToColor("F"), 15u);
  EXPECT_EQ(ColorToHexRGB(255), "FF0000");
  EXPECT_EQ(ColorToHexRGB(0x123456), "563412");
  // The output is always six upper-case digits with each byte's leading zero kept.
  EXPECT_EQ(ColorToHexRGB(0x0A0B0C), "0C0B0A");
}

TEST(Colors, BytesToColor) {
  // Bytes are taken lowest first as red, green and blue; the fourth byte is ignored.
  EXPECT_EQ(BytesToColor("\x01\x02\x03\x04"), 0x030201u);
  EXPECT_EQ(BytesToColor("\xFF"), 255u);  // high bytes are unsigned; missing ones are 0
}

TEST(Fonts, FontToText) {
  FontDescription tahoma;
  tahoma.name = "Tahoma";
  tahoma.size = 10;
  tahoma.charset = 178;
  // N stands in when no style is set.
  EXPECT_EQ(FontToText(tahoma), "Tahoma,10,178,N");
  tahoma.strike_out = true;
  tahoma.bold = true;
  // Letters come out in a fixed order, B before S, whatever order the flags were set in.
  EXPECT_EQ(FontToText(tahoma), "Tahoma,10,178,B,S");
}

TEST(Fonts, TextToFont) {
  const FontDescription font = TextToFont("Tahoma,10,178,b,u");
  EXPECT_EQ(font.name, "Tahoma");
  EXPECT_EQ(font.size, 10);
  EXPECT_EQ(font.charset, 178);
  EXPECT_TRUE(font.bold);
  EXPECT_FALSE(font.italic);
  EXPECT_TRUE(font.underline);
  EXPECT_FALSE(font.strike_out);

  EXPECT_EQ(FontToText(TextToFont("Arial,12,0,N,I,x,S,")), "Arial,12,0,I,S");
  EXPECT_EQ(FontToText(TextToFont("Arial,12,0")), "Arial,12,0,N");
  EXPECT_EQ(FontToText(TextToFont("Arial,12,0,")), "Arial,12,0,N");
  // With fewer than three fields the result equals a default FontDescription.
  EXPECT_EQ(FontToText(TextToFont("Arial,12")), FontToText(FontDescription{}));
  // A size or charset that is not a number, or is empty, throws rather than defaulting.
  EXPECT_THROW(TextToFont("Arial,big,0"), std::runtime_error);
  EXPECT_THROW(TextToFont("Arial,12,,b"), std::runtime_error);
}

TEST(Fonts, ColonTextToFont) {
  const auto font = ColonTextToFont("Tahoma:178:10:FF0000");
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->name, "Tahoma");
  EXPECT_EQ(font->charset, 178);
  EXPECT_EQ(font->size, 10);
  EXPECT_EQ(font->color, 255u);

  // Exactly four fields are required; three or five give nullopt. A bad number in a four-field
  // text throws instead.
  EXPECT_FALSE(ColonTextToFont("Tahoma:178:10").has_value());
  EXPECT_FALSE(ColonTextToFont("a:1:2:3:4").has_value());
  EXPECT_THROW(ColonTextToFont("Tahoma:x:10:000000"), std::runtime_error);
}

}  // namespace
}  // namespace orvessa::text
