/*
 * Forwards calls from a pane to its plug-in library and runs the "Draw" call that paints into
 * shared pixels. Both functions give a default-constructed result when the pane has no library.
 * DrawWithPixels asks the library for a buffer of the pane's size and seeds it with the pane's
 * current picture. It then calls "Draw" and, only if that returns, takes a copy of the buffer as
 * the new picture and repaints.
 */
#include "app/panes/plugin_calls.h"

#include <algorithm>
#include <cstring>

#include "objects/kv_plugin.h"

namespace orvessa::app::panes {

using services::PluginCallResult;
using services::plugin_wire::CallKind;

PluginCallResult CallLibrary(objects::TKVMPlugin& pane,
                             const services::plugin_wire::Request& request) {
  if (pane.Library == nullptr) return {};
  return pane.Library->Call(request);
}

PluginCallResult DrawWithPixels(objects::TKVMPlugin& pane) {
  if (pane.Library == nullptr) return {};
  const int width = pane.width(), height = pane.height();
  const std::span<std::uint32_t> buffer = pane.Library->Pixels(width, height);
  // The buffer needs one 32-bit pixel per cell: a 200×100 pane needs 20000. A shorter one fails
  // the call before anything is written into it.
  if (buffer.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return {PluginCallResult::Status::kFailed, 0, "no memory for the pane's pixels"};
  }
  // The image wraps the buffer rather than owning it. Each row is width × 4 bytes, so writes
  // through `pixels` land in the helper's memory.
  QImage pixels(reinterpret_cast<uchar*>(buffer.data()), width, height,
                width * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_ARGB32);
  pixels.fill(Qt::transparent);
  // Only the overlap of the old picture and the new size is copied. An old 300×50 picture in a
  // 200×100 pane copies 200 pixels of each of 50 rows, and the rest stays transparent.
  const int common_width = std::min(width, pane.Picture.width());
  for (int y = 0; y < std::min(height, pane.Picture.height()); ++y) {
    std::memcpy(pixels.scanLine(y), pane.Picture.constScanLine(y),
                common_width * sizeof(std::uint32_t));
  }
  PluginCallResult result = pane.Library->Call(
      {.kind = CallKind::kDrawPixels, .name = "Draw", .width = width, .height = height});
  // A failed or missing Draw keeps the old picture.
  if (result.status == PluginCallResult::Status::kReturned) {
    // The buffer is the helper's again at the next call.
    pane.Picture = pixels.copy();
    pane.update();
  }
  return result;
}

}  // namespace orvessa::app::panes
