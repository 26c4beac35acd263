#pragma once

#include <QImage>
#include <string_view>

namespace orvessa::objects {

// Decodes a JPEG file held in memory into Format_RGB888 (colour and grayscale) or Format_RGB32
// (CMYK and YCCK). A file that libjpeg rejects gives a null image; a file that merely ends
// early decodes with libjpeg's grey fill, as viewers show it.
QImage DecodeJpeg(std::string_view bytes);

}  // namespace orvessa::objects
