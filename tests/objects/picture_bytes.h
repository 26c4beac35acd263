#pragma once

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

// Picture files made at test time, so that no binary fixture is committed.
namespace orvessa::objects::testing {

// A uniform JPEG through libjpeg's compressor: components 1 (grey), 3 (RGB) or 4 (CMYK, written
// with the Adobe marker as Adobe writes it); jpeg_space is the J_COLOR_SPACE stored in the file.
std::string EncodeUniformJpeg(int width, int height, const std::vector<unsigned char>& pixel,
                              int in_space, int jpeg_space);

// One of Qt's writers: "BMP", "PNG", "ICO", "JPG".
std::string EncodeWithQt(const QImage& image, const char* format);

// A GIF of uniform frames, one colour each, 20 ms apart; netscape_loops adds the loop extension
// (0 = for ever).
std::string MakeGif(int width, int height, const std::vector<QColor>& frames,
                    int netscape_loops = -1);

}  // namespace orvessa::objects::testing
