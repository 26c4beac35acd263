#include "objects/jpeg_decoder.h"

#include <QImageReader>
#include <csetjmp>
// jpeglib.h needs FILE from <cstdio> first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace orvessa::objects {
namespace {

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf resume;
};

[[noreturn]] void LeaveOnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->resume, 1);
}

// A broken picture is an expected input, not something to print.
void SilenceMessage(j_common_ptr) {}

// Runs one libjpeg step; an error inside it jumps back here. The steps hold no objects with
// destructors, so the jump skips nothing that needs cleaning up.
template <typename Step>
bool Guarded(ErrorManager& errors, Step step) {
  if (setjmp(errors.resume) != 0) return false;
  step();
  return true;
}

// Adobe writes CMYK inverted (0 = full ink); other writers store it as is.
QRgb CmykToRgb(const JSAMPLE* cmyk, bool inverted) {
  int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
  if (!inverted) {
    c = 255 - c;
    m = 255 - m;
    y = 255 - y;
    k = 255 - k;
  }
  return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

// A damaged header can claim 65500 x 65500 pixels; Qt's own readers refuse such sizes too.
bool ExceedsAllocationLimit(JDIMENSION width, JDIMENSION height) {
  const int limit_mb = QImageReader::allocationLimit();
  if (limit_mb <= 0) return false;
  const auto bytes = static_cast<unsigned long long>(width) * height * 4;
  return bytes > static_cast<unsigned long long>(limit_mb) * 1024 * 1024;
}

class Decompressor {
 public:
  Decompressor() {
    cinfo_.err = jpeg_std_error(&errors_.pub);
    errors_.pub.error_exit = LeaveOnError;
    errors_.pub.output_message = SilenceMessage;
    created_ = Guarded(errors_, [this] { jpeg_create_decompress(&cinfo_); });
  }
  ~Decompressor() {
    if (created_) jpeg_destroy_decompress(&cinfo_);
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  QImage Decode(std::string_view bytes) {
    if (!created_ || bytes.empty()) return {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (!Guarded(errors_, [&] {
          jpeg_mem_src(&cinfo_, data, size);
          jpeg_read_header(&cinfo_, TRUE);
          const bool cmyk =
              cinfo_.jpeg_color_space == JCS_CMYK || cinfo_.jpeg_color_space == JCS_YCCK;
          cinfo_.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
          jpeg_start_decompress(&cinfo_);
        })) {
      return {};
    }
    const bool cmyk = cinfo_.out_color_space == JCS_CMYK;
    if (ExceedsAllocationLimit(cinfo_.output_width, cinfo_.output_height)) return {};
    QImage image(static_cast<int>(cinfo_.output_width), static_cast<int>(cinfo_.output_height),
                 cmyk ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (image.isNull()) return {};
    QByteArray cmyk_row;
    if (cmyk) cmyk_row.resize(static_cast<qsizetype>(cinfo_.output_width) * 4);
    const bool inverted = cinfo_.saw_Adobe_marker;
    while (cinfo_.output_scanline < cinfo_.output_height) {
      const int y = static_cast<int>(cinfo_.output_scanline);
      JSAMPROW row = cmyk ? reinterpret_cast<JSAMPROW>(cmyk_row.data()) : image.scanLine(y);
      if (!Guarded(errors_, [&] { jpeg_read_scanlines(&cinfo_, &row, 1); })) return {};
      if (cmyk) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) out[x] = CmykToRgb(row + 4 * x, inverted);
      }
    }
    if (!Guarded(errors_, [&] { jpeg_finish_decompress(&cinfo_); })) return {};
    return image;
  }

 private:
  jpeg_decompress_struct cinfo_{};
  ErrorManager errors_{};
  bool created_ = false;
};

}  // namespace

QImage DecodeJpeg(std::string_view bytes) {
  Decompressor decompressor;
  return decompressor.Decode(bytes);
}

}  // namespace orvessa::objects
