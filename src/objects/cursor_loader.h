#pragma once

#include <QImage>
#include <QPoint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvessa::objects {

// A still cursor has one frame; frame_ms[i] is how long frames[i] shows (0 for a still one).
// Frames of an animated cursor are listed in playing order, so a frame the sequence repeats
// appears again.
struct CursorShape {
  std::vector<QImage> frames;
  std::vector<int> frame_ms;
  QPoint hotspot;
};

// Reads a Windows cursor (.cur), icon (.ico, hotspot in the centre) or animated cursor (.ani),
// told apart by content. Of several sizes in one file the one nearest 32 x 32 is taken. Damaged
// or unknown bytes give nothing.
std::optional<CursorShape> LoadCursorShape(std::string_view bytes);

}  // namespace orvessa::objects
