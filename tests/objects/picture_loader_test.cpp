/*
 * Checks LoadPicture against files generated at test time. Each still format must decode to the 7
 * × 5 blue sample with its own PictureFormat and no animation. A three-frame GIF must keep its
 * exact bytes for playback while its image shows the first frame. Empty, foreign or truncated
 * input must give an empty picture with format None, and ApplyBitmapTransparency must clear only
 * pixels of exactly the given colour.
 */
#include "objects/picture_loader.h"

#include <gtest/gtest.h>
// jpeglib.h needs FILE from <cstdio> first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "picture_bytes.h"

namespace orvessa::objects {
namespace {

using testing::EncodeWithQt;
using testing::MakeGif;

QImage Sample() {
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 255));
  return image;
}

struct FormatCase {
  const char* name;
  std::string bytes;
  PictureFormat format;
};

class PictureFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Each case's name becomes the test's suffix, so a failure reads as, for example,
// DecodesStillPicture/Jpeg.
INSTANTIATE_TEST_SUITE_P(
    Formats, PictureFormatTest,
    ::testing::Values(FormatCase{"Jpeg",
                                 testing::EncodeUniformJpeg(7, 5, {0, 0, 255}, JCS_RGB, JCS_YCbCr),
                                 PictureFormat::Jpeg},
                      FormatCase{"Bitmap", EncodeWithQt(Sample(), "BMP"), PictureFormat::Bitmap},
                      FormatCase{"Png", EncodeWithQt(Sample(), "PNG"), PictureFormat::Png},
                      FormatCase{"Gif", MakeGif(7, 5, {Qt::blue}), PictureFormat::Gif},
                      FormatCase{"Icon", EncodeWithQt(Sample(), "ICO"), PictureFormat::Icon}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PictureFormatTest, DecodesStillPicture) {
  const Picture picture = LoadPicture(GetParam().bytes);
  ASSERT_FALSE(picture.IsEmpty());
  EXPECT_EQ(picture.format, GetParam().format);
  EXPECT_EQ(picture.image.size(), QSize(7, 5));
  // (3, 2) is the middle pixel of the 7 × 5 picture; the tolerance of 3 allows for the JPEG case,
  // whose RGB input is stored as YCbCr and loses exactness.
  EXPECT_NEAR(qBlue(picture.image.pixel(3, 2)), 255, 3);
  EXPECT_FALSE(picture.IsAnimated());
}

TEST(PictureLoaderTest, AnimatedGifKeepsItsBytesForTheMovie) {
  const std::string gif = MakeGif(4, 3, {Qt::red, Qt::green, Qt::blue});
  const Picture picture = LoadPicture(gif);
  EXPECT_EQ(picture.format, PictureFormat::Gif);
  ASSERT_TRUE(picture.IsAnimated());
  EXPECT_EQ(picture.animation.toStdString(), gif);
  // The still image must be the first frame, red, not a later one.
  EXPECT_EQ(picture.image.pixel(0, 0), qRgb(255, 0, 0));
}

// Nothing decodes: junk, a metafile, and files that carry a signature but break after it.
TEST(PictureLoaderTest, UndecodableBytesGiveEmptyPicture) {
  const std::string png = EncodeWithQt(Sample(), "PNG");
  const std::string bmp = EncodeWithQt(Sample(), "BMP");
  const std::string gif = MakeGif(4, 3, {Qt::red});
  const std::string placeable_wmf = std::string("\xD7\xCD\xC6\x9A", 4) + std::string(40, '\0');
  // Each cut keeps a valid start: gif.substr(0, 13) is exactly MakeGif's 6-byte signature plus
  // width, height and three screen bytes, ending just before the colour table.
  for (const std::string& bytes :
       {std::string(), std::string("not a picture at all"), placeable_wmf, png.substr(0, 20),
        bmp.substr(0, 10), gif.substr(0, 13), std::string("\xFF\xD8\xFF\xE0", 4)}) {
    const Picture picture = LoadPicture(bytes);
    EXPECT_TRUE(picture.IsEmpty()) << bytes.size() << " bytes";
    EXPECT_EQ(picture.format, PictureFormat::None);
  }
}

TEST(BitmapTransparencyTest, OnlyTheExactColourBecomesTransparent) {
  QImage image(3, 1, QImage::Format_RGB888);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(254, 0, 0));
  image.setPixel(2, 0, qRgb(0, 0, 255));
  // Pixel 1 differs from the key by one in red only and must stay unchanged and opaque.
  ApplyBitmapTransparency(image, 0x0000FF);  // red: the low byte
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(image.pixel(1, 0), qRgb(254, 0, 0));
  EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace orvessa::objects
