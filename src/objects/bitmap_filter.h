#pragma once

class QImage;

namespace orvessa::objects {

enum class TAntialiased { aaNone, aaBiline, aaTriline, aaQuadral };

// The page's picture smoother: puts a picture back as a 24-bit bitmap, each pixel the
// average of the L x L block that starts at it.
class TBitmapFilter {
 public:
  TAntialiased AntiAliased() const { return anti_aliased_; }
  void SetAntiAliased(TAntialiased value) { anti_aliased_ = value; }
  // 2, 3 or 4; 1 means no smoothing.
  int SmoothingLevel() const;

  // Replaces the image by its smoothed copy in QImage::Format_RGB888. Throws
  // std::runtime_error("No image was specified!") for a null image.
  void Apply(QImage& image) const;

 private:
  TAntialiased anti_aliased_ = TAntialiased::aaBiline;  // the page's setting
};

}  // namespace orvessa::objects
