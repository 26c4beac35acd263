#pragma once

#include <QImage>
#include <QPoint>
#include <ostream>

#include "objects/transitions/page_transition.h"

namespace orvessa::objects {

// Pages whose every pixel says where it came from: red and green are its place, blue tells the
// old page (0) from the new one (255).
constexpr int kPageWidth = 120;
constexpr int kPageHeight = 80;

inline QImage ProbePage(bool is_new) {
  QImage page(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) page.setPixel(x, y, qRgb(x, y, is_new ? 255 : 0));
  }
  return page;
}

enum class Page { kOld, kNew };

inline std::ostream& operator<<(std::ostream& out, Page page) {
  return out << (page == Page::kOld ? "old" : "new");
}

// Where a frame's pixel was taken from.
struct Origin {
  Page page;
  QPoint point;
  bool operator==(const Origin&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Origin& origin) {
  return out << origin.page << " (" << origin.point.x() << ", " << origin.point.y() << ")";
}

inline Origin OriginOf(const QImage& frame, QPoint point) {
  const QRgb pixel = frame.pixel(point);
  return {qBlue(pixel) == 255 ? Page::kNew : Page::kOld, {qRed(pixel), qGreen(pixel)}};
}

// Only which page, for the transitions that uncover pixels where they are.
inline Page PageAt(const QImage& frame, int x, int y) {
  return OriginOf(frame, {x, y}).page;
}

inline QImage Frame(PageTransition transition, double progress,
                    const TransitionSettings& settings = {}) {
  return TransitionFrame(transition, ProbePage(false), ProbePage(true), progress, settings);
}

inline TransitionSettings Moving(TransitionDirection direction) {
  TransitionSettings settings;
  settings.direction = direction;
  return settings;
}

}  // namespace orvessa::objects
