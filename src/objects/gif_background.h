#pragma once

#include <QColor>
#include <string_view>

namespace orvessa::objects {

// The background colour a GIF file names in its global colour table, on which an image object
// that is not transparent draws the picture. Black when the file names none.
QColor GifBackgroundColor(std::string_view gif_bytes);

}  // namespace orvessa::objects
