#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <algorithm>

#include "objects/transitions/page_transition.h"

namespace orvessa::objects::transitions {

// Frames are built from two pages of one size and one 32-bit format.
inline QImage BlankFrame(const QImage& like) {
  return QImage(like.size(), like.format());
}

// Every pixel from one of the two pages, as `is_new(x, y)` says.
template <typename IsNew>
QImage PickPixels(const QImage& old_page, const QImage& new_page, IsNew is_new) {
  QImage frame = BlankFrame(old_page);
  for (int y = 0; y < frame.height(); ++y) {
    const auto* old_row = reinterpret_cast<const QRgb*>(old_page.constScanLine(y));
    const auto* new_row = reinterpret_cast<const QRgb*>(new_page.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
    for (int x = 0; x < frame.width(); ++x) out[x] = is_new(x, y) ? new_row[x] : old_row[x];
  }
  return frame;
}

// Each channel weighted: 0 all old, 256 all new.
inline QRgb MixPixel(QRgb old_pixel, QRgb new_pixel, int weight) {
  const auto mix = [weight](int o, int n) { return o + (((n - o) * weight) >> 8); };
  return qRgba(mix(qRed(old_pixel), qRed(new_pixel)), mix(qGreen(old_pixel), qGreen(new_pixel)),
               mix(qBlue(old_pixel), qBlue(new_pixel)), mix(qAlpha(old_pixel), qAlpha(new_pixel)));
}

// Every pixel mixed with the weight (0…256) that `weight_at(x, y)` gives.
template <typename Weight>
QImage MixPixels(const QImage& old_page, const QImage& new_page, Weight weight_at) {
  QImage frame = BlankFrame(old_page);
  for (int y = 0; y < frame.height(); ++y) {
    const auto* old_row = reinterpret_cast<const QRgb*>(old_page.constScanLine(y));
    const auto* new_row = reinterpret_cast<const QRgb*>(new_page.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      out[x] = MixPixel(old_row[x], new_row[x], std::clamp(weight_at(x, y), 0, 256));
    }
  }
  return frame;
}

// A page seen along the direction of travel: `depth` counts pixels from the edge the new page
// enters by, `across` runs along that edge.
class TravelAxis {
 public:
  TravelAxis(TransitionDirection direction, QSize size) : direction_(direction), size_(size) {}

  bool Vertical() const {
    return direction_ == TransitionDirection::kUp || direction_ == TransitionDirection::kDown;
  }
  int Length() const { return Vertical() ? size_.height() : size_.width(); }
  int Breadth() const { return Vertical() ? size_.width() : size_.height(); }

  int Depth(int x, int y) const {
    switch (direction_) {
      case TransitionDirection::kUp:
        return size_.height() - 1 - y;
      case TransitionDirection::kDown:
        return y;
      case TransitionDirection::kLeft:
        return size_.width() - 1 - x;
      case TransitionDirection::kRight:
        return x;
    }
    return y;
  }
  int Across(int x, int y) const { return Vertical() ? x : y; }

  // The pixel at `depth`, `across`; depths outside the page are held at its edges.
  QPoint PointAt(int depth, int across) const {
    depth = std::clamp(depth, 0, Length() - 1);
    switch (direction_) {
      case TransitionDirection::kUp:
        return {across, size_.height() - 1 - depth};
      case TransitionDirection::kDown:
        return {across, depth};
      case TransitionDirection::kLeft:
        return {size_.width() - 1 - depth, across};
      case TransitionDirection::kRight:
        return {depth, across};
    }
    return {across, depth};
  }

 private:
  TransitionDirection direction_;
  QSize size_;
};

inline QRgb PixelOf(const QImage& page, QPoint point) {
  return reinterpret_cast<const QRgb*>(page.constScanLine(point.y()))[point.x()];
}

// Each pixel taken from either page at a place of `source(x, y, from_new)`: the transitions
// that move the pages rather than uncover them.
template <typename Source>
QImage MovePixels(const QImage& old_page, const QImage& new_page, Source source) {
  QImage frame = BlankFrame(old_page);
  for (int y = 0; y < frame.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      bool from_new = false;
      const QPoint point = source(x, y, from_new);
      out[x] = PixelOf(from_new ? new_page : old_page, point);
    }
  }
  return frame;
}

// For transitions made of `bands` equal bands (rings, stripes, blades) that fill at once: true
// once the band holding `depth` (0…1) is filled up to it.
inline bool BandReached(double depth, int bands, double progress) {
  const double place = depth * std::max(bands, 1);
  return place - static_cast<int>(place) < progress;
}

// A steady pseudo-random number 0…1 for a column, the same in every frame.
inline double ColumnNoise(int column) {
  auto value = static_cast<unsigned>(column) * 2654435761u;
  value ^= value >> 16;
  value *= 2246822519u;
  value ^= value >> 13;
  return (value & 0xffff) / 65536.0;
}

}  // namespace orvessa::objects::transitions
