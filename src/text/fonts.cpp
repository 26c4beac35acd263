/*
 * Converts FontDescription to and from the comma form that scripts write, and reads a colon form
 * that adds a colour. TextToFont reads back what FontToText writes except the colour, which the
 * comma form never carries. The ",N" marker matches no style letter, so reading it sets nothing.
 */
#include "text/fonts.h"

#include "text/ascii_case.h"
#include "text/fields.h"
#include "text/number_bases.h"
#include "text/search.h"

namespace orvessa::text {

std::string FontToText(const FontDescription& font) {
  std::string out =
      font.name + "," + std::to_string(font.size) + "," + std::to_string(font.charset);
  if (font.bold) out += ",B";
  if (font.italic) out += ",I";
  if (font.underline) out += ",U";
  if (font.strike_out) out += ",S";
  if (!font.bold && !font.italic && !font.underline && !font.strike_out) out += ",N";
  return out;
}

FontDescription TextToFont(std::string_view text) {
  std::string list(text);
  // A trailing comma makes the comma count equal the field count. For example, "Arial,10,0,B"
  // becomes "Arial,10,0,B," with four commas, so the loop reads style field 4.
  if (!list.ends_with(',')) list.push_back(',');
  FontDescription font;
  const int fields = CountOf(",", list);
  if (fields < 3) return font;
  font.name = GetField(list, ",", 1);
  font.size = StrToIntStrict(GetField(list, ",", 2));
  font.charset = StrToIntStrict(GetField(list, ",", 3));
  for (int n = 4; n <= fields; ++n) {
    const std::string style = AsciiLower(GetField(list, ",", n));
    if (style == "b") font.bold = true;
    if (style == "i") font.italic = true;
    if (style == "u") font.underline = true;
    if (style == "s") font.strike_out = true;
  }
  return font;
}

std::optional<FontDescription> ColonTextToFont(std::string_view text) {
  // The four fields are name, charset, size and colour; charset comes before size here, the
  // reverse of the comma form.
  if (CountOf(":", text) != 3) return std::nullopt;
  FontDescription font;
  font.name = GetField(text, ":", 1);
  font.charset = StrToIntStrict(GetField(text, ":", 2));
  font.size = StrToIntStrict(GetField(text, ":", 3));
  font.color = HexRGBToColor(GetField(text, ":", 4));
  return font;
}

}  // namespace orvessa::text
