/*
 * Builds picture files in memory for the picture loader tests, each returned as a std::string of
 * raw file bytes: uniform JPEGs through libjpeg's compressor, other formats through Qt's image
 * writers, and GIFs assembled byte by byte. MakeGif writes the header, a four-entry colour table,
 * an optional loop extension and then one full-size frame per colour. UniformLzwData supplies each
 * frame's pixel data by encoding every pixel as that frame's index in the table.
 */
#include "picture_bytes.h"

#include <QBuffer>
// jpeglib.h needs FILE from <cstdio> first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <cstdlib>
#include <stdexcept>

#include "container/little_endian.h"

namespace orvessa::objects::testing {

using container::AppendLittleEndian;

// Every pixel gets the same components, so pixel.size() sets the component count: {0, 0, 255} with
// width 7 makes a 21-byte row, written 5 times for height 5.
std::string EncodeUniformJpeg(int width, int height, const std::vector<unsigned char>& pixel,
                              int in_space, int jpeg_space) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  // jpeg_mem_dest has libjpeg allocate the output buffer and report it through out and out_size
  // once compression finishes; the copy into bytes and std::free below release it.
  jpeg_mem_dest(&cinfo, &out, &out_size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = static_cast<int>(pixel.size());
  // in_color_space must be set before jpeg_set_defaults, which picks its defaults from it;
  // jpeg_set_colorspace then overrides the colour space stored in the file.
  cinfo.in_color_space = static_cast<J_COLOR_SPACE>(in_space);
  jpeg_set_defaults(&cinfo);
  jpeg_set_colorspace(&cinfo, static_cast<J_COLOR_SPACE>(jpeg_space));
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row;
  // One row serves every scanline because the picture is uniform.
  for (int x = 0; x < width; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  // next_scanline advances by one per jpeg_write_scanlines call, so the loop writes exactly
  // image_height rows.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string bytes(reinterpret_cast<const char*>(out), out_size);
  std::free(out);
  return bytes;
}

// Writing through a QBuffer into a QByteArray makes image.save produce the file in memory; a
// failed save throws rather than returning an empty string.
std::string EncodeWithQt(const QImage& image, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) throw std::runtime_error("no Qt writer for this format");
  return data.toStdString();
}

namespace {

// Every pixel is sent as a clear code and its colour index, so the code size never grows and
// no compression is needed.
std::string UniformLzwData(int pixel_count, int index) {
  // With a four-colour table the clear code is 4 and the end code 5, and right after a clear,
  // codes are 3 bits wide.
  constexpr int kClear = 4, kEnd = 5, kCodeBits = 3;
  std::string packed;
  unsigned bits = 0;
  int bit_count = 0;
  // Codes are packed least significant bit first: each code goes above the bits still pending, and
  // whole bytes leave from the bottom. For one pixel of index 0, codes 4, 0, 5 give the bits 101
  // 000 100, so the byte 0x44 is emitted, then 0x01 is flushed by the check after the loop.
  auto put = [&](int code) {
    bits |= static_cast<unsigned>(code) << bit_count;
    bit_count += kCodeBits;
    while (bit_count >= 8) {
      packed.push_back(static_cast<char>(bits & 0xFF));
      bits >>= 8;
      bit_count -= 8;
    }
  };
  for (int i = 0; i < pixel_count; ++i) {
    put(kClear);
    put(index);
  }
  put(kEnd);
  if (bit_count > 0) packed.push_back(static_cast<char>(bits & 0xFF));
  std::string blocks;
  // Image data goes in sub-blocks of at most 255 bytes, each preceded by its length, and a
  // zero-length block ends them: 600 packed bytes become blocks of 255, 255 and 90.
  for (std::size_t at = 0; at < packed.size(); at += 255) {
    const std::string block = packed.substr(at, 255);
    blocks.push_back(static_cast<char>(block.size()));
    blocks += block;
  }
  return blocks + '\0';
}

}  // namespace

std::string MakeGif(int width, int height, const std::vector<QColor>& frames, int netscape_loops) {
  // Frame i is drawn with colour index i, so there can be no more frames than the four table
  // entries; entries without a frame are filled with black.
  if (frames.size() > 4) throw std::invalid_argument("the colour table holds four colours");
  std::string gif = "GIF89a";
  AppendLittleEndian<std::uint16_t>(gif, static_cast<std::uint16_t>(width));
  AppendLittleEndian<std::uint16_t>(gif, static_cast<std::uint16_t>(height));
  gif += std::string("\xF1\0\0", 3);  // a global table of four colours
  for (std::size_t i = 0; i < 4; ++i) {
    const QColor color = i < frames.size() ? frames[i] : QColor(Qt::black);
    gif.push_back(static_cast<char>(color.red()));
    gif.push_back(static_cast<char>(color.green()));
    gif.push_back(static_cast<char>(color.blue()));
  }
  // A negative count leaves out the loop extension; otherwise the count is written as a
  // little-endian 16-bit value.
  if (netscape_loops >= 0) {
    gif += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    AppendLittleEndian<std::uint16_t>(gif, static_cast<std::uint16_t>(netscape_loops));
    gif.push_back('\0');
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    gif += std::string("\x21\xF9\x04\x04\x02\x00\x00\x00", 8);  // keep the frame, 20 ms
    // Each frame takes the screen's full width and height.
    gif += std::string("\x2C\0\0\0\0", 5);
    AppendLittleEndian<std::uint16_t>(gif, static_cast<std::uint16_t>(width));
    AppendLittleEndian<std::uint16_t>(gif, static_cast<std::uint16_t>(height));
    gif += std::string("\0\x02", 2);
    gif += UniformLzwData(width * height, static_cast<int>(i));
  }
  // The closing byte ends the file after the last frame.
  return gif + '\x3B';
}

}  // namespace orvessa::objects::testing
