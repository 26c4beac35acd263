#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/colors.h"

// Fonts as scripts write them.
namespace orvessa::text {

// The defaults are the platform's new font: 8-point "MS Sans Serif", default character set.
struct FontDescription {
  std::string name = "MS Sans Serif";
  int size = 8;
  int charset = 1;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  Color color = 0;
};

// "name,size,charset" then ",B", ",I", ",U", ",S" for the styles, or ",N" without any.
std::string FontToText(const FontDescription& font);
// Reads "name,size,charset[,b][,i][,u][,s]"; a text with fewer than three fields gives the
// default font. A size or charset that is no number throws the conversion error.
FontDescription TextToFont(std::string_view text);
// Reads "name:charset:size:RRGGBB"; no font unless there are exactly three colons. A charset
// or size that is no number throws the conversion error.
std::optional<FontDescription> ColonTextToFont(std::string_view text);

}  // namespace orvessa::text
