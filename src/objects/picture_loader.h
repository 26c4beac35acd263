#pragma once

#include <QByteArray>
#include <QImage>
#include <string_view>

namespace orvessa::objects {

enum class PictureFormat { None, Jpeg, Bitmap, Png, Gif, Icon };

struct Picture {
  PictureFormat format = PictureFormat::None;
  QImage image;          // a GIF's first frame when it is animated
  QByteArray animation;  // the whole GIF file for QMovie when it has more than one frame

  bool IsEmpty() const { return image.isNull(); }
  bool IsAnimated() const { return !animation.isEmpty(); }
};

// Tries JPEG, Windows bitmap, PNG, GIF and icon in that order; the first that decodes gives
// the picture, none gives an empty one. Each attempt is made only when the bytes start with
// that format's signature, so a file name's extension plays no part. Windows metafiles come
// between GIF and icon in that order but have no reader here: they give an empty picture.
Picture LoadPicture(std::string_view bytes);

// Pixels of exactly the colour red + 256 * green + 65536 * blue become fully transparent.
void ApplyBitmapTransparency(QImage& image, int color_value);

}  // namespace orvessa::objects
