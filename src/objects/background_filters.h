#pragma once

#include <QImage>

namespace orvessa::objects {

// A page background picture's settings. The valued filters are 0 when off; their ranges are
// those of color_filters.h and neighborhood_filters.h.
struct BackgroundOptions {
  int lightness = 0;   // -100..100
  int blur = 0;        // radius in pixels
  int contrast = 0;    // -100..100
  int saturation = 0;  // -100..100
  int sharpen = 0;     // 0..100
  int sponge = 0;      // 0..100
  bool gray_scale = false;
  bool horizontal_flip = false;
  bool emboss = false;
  bool invert = false;
  bool vertical_flip = false;
  bool transparent = false;
  int transparent_color = 0;  // red + 256 * green + 65536 * blue
  int draw_style = 0;         // BackgroundDrawStyle
  bool smooth_stretching = false;
  bool operator==(const BackgroundOptions&) const = default;
};

// The picture with its filters applied, as QImage::Format_ARGB32_Premultiplied, in this order:
// the transparent colour (matched on the picture's own colours), blur, sharpening, sponge,
// lightness, contrast, saturation, gray scale, emboss, invert, horizontal and vertical flip.
QImage ApplyBackgroundFilters(QImage picture, const BackgroundOptions& options);

// Whether both give the same filtered picture: the drawing style and smoothing play no part.
bool SameFilters(const BackgroundOptions& a, const BackgroundOptions& b);

}  // namespace orvessa::objects
