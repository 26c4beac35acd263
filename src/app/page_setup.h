#pragma once

#include <QImage>
#include <QMargins>
#include <Qt>
#include <utility>
#include <vector>

#include "app/transition_overlay.h"
#include "container/project.h"
#include "objects/background_filters.h"

class QRect;
class QWidget;

namespace orvessa::app {

class TKVForm;

// The page record's background filter settings.
objects::BackgroundOptions BackgroundOptionsOf(const container::Page& page);

// The window flags of a page: the frame of position 11 (single, tool window, none), the border
// icons and staying on top.
Qt::WindowFlags PageWindowFlags(const container::WindowOptions& options);
// `flags` with the frame of a position-11 digit: 1 tool window, 2 and 3 none, any other single.
// The border icons stay in the flags of a frameless window, so that a frame given back shows
// them again.
Qt::WindowFlags WithPageFrame(Qt::WindowFlags flags, int frame);
// Position 7 makes the single frame and the tool window sizeable; frameless pages never are.
bool PageSizeable(const container::WindowOptions& options);

// The page's own settings: caption, scripts, colour, frame line, background (`picture` as it
// was decoded, null when the page has none), opacity, reading order and, for frameless pages,
// the window-drag setting,
// and the transition (`transition_mask` the bitmap-mask transition's picture, null when none).
void SetUpPageWindow(TKVForm& form, const container::Page& page, QImage picture,
                     QImage transition_mask);
// The page's transition; a random page starts with none chosen.
PageTransitionSetup TransitionOf(const container::Page& page, QImage mask);

// The frame the window system puts around a page window; asking makes the native window.
QMargins PageFrame(QWidget& form);

// Page frames at load, by window flags: the pages of a presentation mostly share theirs, so
// placing them makes one native window per kind instead of one per page, and none where the
// frame is only known after the first show.
class PageFrames {
 public:
  QMargins Of(QWidget& form);

 private:
  std::vector<std::pair<Qt::WindowFlags, QMargins>> known_;
};

// The end of loading: frame, client size (-1 meaning the screen's) and place, centred on the
// work area or at the screen's top-left corner.
void PlacePage(TKVForm& form, const container::Page& page, const QRect& screen,
               const QRect& work_area, PageFrames& frames);

// Whether the page comes on screen as loading ends: only pages without a transition that are
// not marked hidden.
bool PageStartsVisible(const container::Page& page);

}  // namespace orvessa::app
