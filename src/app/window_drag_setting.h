#pragma once

namespace orvessa::app {

// Whether borderless page windows can be dragged by their empty area. One switch for the whole
// process: the last page frame or script command that names it wins.
bool WindowDragEnabled();
void SetWindowDragEnabled(bool enabled);

}  // namespace orvessa::app
