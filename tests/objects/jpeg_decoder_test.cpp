/*
 * Checks DecodeJpeg on uniform JPEGs encoded by libjpeg in several colour spaces and on one
 * written by Qt. Files damaged at known header offsets must give a null image, while a file cut
 * inside its scan data must still give an image of full size.
 */
#include "objects/jpeg_decoder.h"

#include <gtest/gtest.h>
// jpeglib.h needs FILE from <cstdio> first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "picture_bytes.h"

namespace orvessa::objects {
namespace {

using testing::EncodeUniformJpeg;

struct ColorSpaceCase {
  const char* name;
  std::vector<unsigned char> pixel;
  J_COLOR_SPACE in_space;
  J_COLOR_SPACE jpeg_space;
  QImage::Format format;
  QRgb expected;
};

class JpegColorSpaceTest : public ::testing::TestWithParam<ColorSpaceCase> {};

// CMYK pixels are given as Adobe stores them: 255 means no ink.
INSTANTIATE_TEST_SUITE_P(
    Spaces, JpegColorSpaceTest,
    ::testing::Values(
        ColorSpaceCase{
            "Rgb", {200, 40, 90}, JCS_RGB, JCS_YCbCr, QImage::Format_RGB888, qRgb(200, 40, 90)},
        ColorSpaceCase{"Grey",
                       {120},
                       JCS_GRAYSCALE,
                       JCS_GRAYSCALE,
                       QImage::Format_RGB888,
                       qRgb(120, 120, 120)},
        ColorSpaceCase{
            "Cmyk", {255, 0, 0, 255}, JCS_CMYK, JCS_CMYK, QImage::Format_RGB32, qRgb(255, 0, 0)},
        ColorSpaceCase{
            "Ycck", {0, 255, 0, 128}, JCS_CMYK, JCS_YCCK, QImage::Format_RGB32, qRgb(0, 128, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(JpegColorSpaceTest, DecodesToRgb) {
  const ColorSpaceCase& c = GetParam();
  // The uniform pixel is given in in_space and stored in jpeg_space, so Cmyk and Ycck both feed
  // CMYK input but produce different files.
  const QImage image = DecodeJpeg(EncodeUniformJpeg(24, 17, c.pixel, c.in_space, c.jpeg_space));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(24, 17));
  EXPECT_EQ(image.format(), c.format);
  const QRgb pixel = image.pixel(23, 16);
  // Each channel may differ by 3, since JPEG is lossy.
  EXPECT_NEAR(qRed(pixel), qRed(c.expected), 3);
  EXPECT_NEAR(qGreen(pixel), qGreen(c.expected), 3);
  EXPECT_NEAR(qBlue(pixel), qBlue(c.expected), 3);
}

TEST(JpegDecoderTest, DecodesWhatQtWrites) {
  QImage source(10, 6, QImage::Format_RGB32);
  source.fill(qRgb(10, 220, 30));
  const QImage image = DecodeJpeg(testing::EncodeWithQt(source, "JPG"));
  ASSERT_EQ(image.size(), source.size());
  EXPECT_NEAR(qGreen(image.pixel(5, 3)), 220, 3);
}

// The first frame header (FF C0) of a baseline file: length, precision, height, width.
std::size_t FrameHeader(const std::string& jpeg) {
  // Returns std::string::npos when the file has no such header; GivesNullImage asserts that the
  // good file has one before damaging it.
  return jpeg.find("\xFF\xC0");
}

struct DamageCase {
  const char* name;
  std::string (*damage)(std::string);
};

class JpegDamageTest : public ::testing::TestWithParam<DamageCase> {};

// After the marker and length (4 bytes) and precision (1), the height sits at +5 and the width at
// +7. ZeroWidth clears the width, HugeSize overwrites height and width together, and NoScanMarker
// replaces the start-of-scan marker so no scan is found.
INSTANTIATE_TEST_SUITE_P(
    Damages, JpegDamageTest,
    ::testing::Values(
        DamageCase{"Empty", [](std::string) { return std::string(); }},
        DamageCase{"OnlyStartMarker", [](std::string) { return std::string("\xFF\xD8", 2); }},
        DamageCase{"CutInsideHeader", [](std::string j) { return j.substr(0, FrameHeader(j)); }},
        DamageCase{"ZeroWidth",
                   [](std::string j) {
                     j.replace(FrameHeader(j) + 7, 2, std::string(2, '\0'));
                     return j;
                   }},
        DamageCase{"HugeSize",
                   [](std::string j) {
                     j.replace(FrameHeader(j) + 5, 4, "\xFF\xDC\xFF\xDC");
                     return j;
                   }},
        DamageCase{"NoScanMarker",
                   [](std::string j) {
                     j.replace(j.find("\xFF\xDA"), 2, "\xFF\x01");
                     return j;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(JpegDamageTest, GivesNullImage) {
  const std::string good = EncodeUniformJpeg(16, 16, {1, 2, 3}, JCS_RGB, JCS_YCbCr);
  ASSERT_NE(FrameHeader(good), std::string::npos);
  EXPECT_TRUE(DecodeJpeg(GetParam().damage(good)).isNull());
}

TEST(JpegDecoderTest, FileCutInsideScanStillShowsWholeSize) {
  const std::string good = EncodeUniformJpeg(64, 64, {1, 2, 3}, JCS_RGB, JCS_YCbCr);
  // For this three-component file the scan header, marker included, is 14 bytes, so the compressed
  // data begins here.
  const std::size_t scan_data = good.find("\xFF\xDA") + 14;
  ASSERT_LT(scan_data + 4, good.size());
  // Keeps about half of the scan data, so the input ends partway through the image.
  const QImage image = DecodeJpeg(good.substr(0, (scan_data + good.size()) / 2));
  EXPECT_EQ(image.size(), QSize(64, 64));
}

}  // namespace
}  // namespace orvessa::objects
