/*
 * Runs a background picture through the filters its options turn on, in a fixed order, on a
 * straight ARGB32 copy, then returns the result premultiplied. SameFilters compares two option
 * sets while ignoring the drawing style and smoothing, which do not change the filtered picture.
 */
#include "objects/background_filters.h"

#include "objects/color_filters.h"
#include "objects/neighborhood_filters.h"

namespace orvessa::objects {

QImage ApplyBackgroundFilters(QImage picture, const BackgroundOptions& options) {
  if (picture.isNull()) return picture;
  // The filters work on straight rather than premultiplied colours, so the transparent colour is
  // matched against the picture's own values.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  if (options.transparent) MakeColorTransparent(image, options.transparent_color);
  GaussianBlur(image, options.blur);
  Sharpen(image, options.sharpen);
  Sponge(image, options.sponge);
  AdjustLightness(image, options.lightness);
  AdjustContrast(image, options.contrast);
  AdjustSaturation(image, options.saturation);
  if (options.gray_scale) ConvertToGrayScale(image);
  if (options.emboss) Emboss(image);
  if (options.invert) InvertColors(image);
  if (options.horizontal_flip || options.vertical_flip) {
    image = image.mirrored(options.horizontal_flip, options.vertical_flip);
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool SameFilters(const BackgroundOptions& a, const BackgroundOptions& b) {
  // Copies a's drawing fields into b's copy, so the defaulted == then differs only on filter
  // fields.
  BackgroundOptions drawn_like_a = b;
  drawn_like_a.draw_style = a.draw_style;
  drawn_like_a.smooth_stretching = a.smooth_stretching;
  return drawn_like_a == a;
}

}  // namespace orvessa::objects
