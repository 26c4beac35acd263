/*
 * Decodes picture bytes by their leading signature. JPEG goes through the project's decoder; BMP,
 * PNG, GIF and ICO go through Qt readers with a fixed format; metafiles are only recognised. A
 * recognised format whose decoder fails falls through to the later checks and ends in an empty
 * Picture. The file also makes one exact colour of a picture transparent.
 */
#include "objects/picture_loader.h"

#include <QBuffer>
#include <QImageReader>

#include "objects/colors.h"
#include "objects/jpeg_decoder.h"
#include "services/debug_log.h"

namespace orvessa::objects {
namespace {

bool StartsWith(std::string_view bytes, std::string_view signature) {
  return bytes.substr(0, signature.size()) == signature;
}

QByteArray ToByteArray(std::string_view bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The format is known from the signature; letting Qt guess would load every image plug-in
// and ask each one, which shows in the start-up time.
QImage ReadWithQt(std::string_view bytes, const char* format) {
  QByteArray data = ToByteArray(bytes);
  // QBuffer reads `data` in place, so `data` has to outlive the reader; both are locals here.
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

Picture ReadGif(std::string_view bytes) {
  QByteArray data = ToByteArray(bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  reader.setAutoDetectImageFormat(false);
  // A GIF counts as animated only when the reader supports animation and finds more than one
  // image. A single-frame GIF leaves `animation` empty, so IsAnimated is false.
  const bool animated = reader.supportsAnimation() && reader.imageCount() > 1;
  Picture picture{PictureFormat::Gif, reader.read(), {}};
  // The bytes are kept only when the first frame decoded, so an animated Picture always has an
  // image as well.
  if (animated && !picture.IsEmpty()) picture.animation = data;
  return picture;
}

bool IsMetafile(std::string_view bytes) {
  constexpr std::string_view kPlaceableWmf("\xD7\xCD\xC6\x9A", 4);
  constexpr std::string_view kEmfRecordType("\x01\x00\x00\x00", 4);
  return StartsWith(bytes, kPlaceableWmf) ||
         (StartsWith(bytes, kEmfRecordType) && bytes.substr(40, 4) == " EMF");
}

}  // namespace

Picture LoadPicture(std::string_view bytes) {
  if (StartsWith(bytes, "\xFF\xD8")) {
    if (QImage image = DecodeJpeg(bytes); !image.isNull()) return {PictureFormat::Jpeg, image, {}};
  }
  if (StartsWith(bytes, "BM")) {
    if (QImage image = ReadWithQt(bytes, "BMP"); !image.isNull()) {
      return {PictureFormat::Bitmap, image, {}};
    }
  }
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) {
    if (QImage image = ReadWithQt(bytes, "PNG"); !image.isNull())
      return {PictureFormat::Png, image, {}};
  }
  if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) {
    if (Picture picture = ReadGif(bytes); !picture.IsEmpty()) return picture;
  }
  if (IsMetafile(bytes)) {
    services::DebugLine(services::DebugChannel::kLoader,
                        "STUB: Windows metafile pictures are not decoded");
    return {};
  }
  // The signature's length is given explicitly because it holds NUL bytes, which would end a plain
  // C string at its first byte.
  if (StartsWith(bytes, std::string_view("\0\0\1\0", 4))) {
    if (QImage image = ReadWithQt(bytes, "ICO"); !image.isNull())
      return {PictureFormat::Icon, image, {}};
  }
  return {};
}

void ApplyBitmapTransparency(QImage& image, int color_value) {
  if (image.isNull()) return;
  // Only the RGB bits are compared, so the colour's alpha plays no part. For example, a value of
  // 255 is pure red.
  const QRgb transparent = ColorFromRgbValue(color_value).rgb() & RGB_MASK;
  // Converting first means every row holds 32-bit ARGB pixels, and the zero written below keeps
  // its alpha.
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Writing 0 clears all four channels, so each matching pixel becomes fully transparent
      // black.
      if ((row[x] & RGB_MASK) == transparent) row[x] = 0;
    }
  }
}

}  // namespace orvessa::objects
