/*
 * Turns a page record into the settings of its page window: the background filters, the window
 * flags and frame, the transition, and the window's size and place on screen. SetUpPageWindow
 * hands the page's own settings to the form, and PlacePage sets the flags, client size and
 * position as loading ends. PageFrames caches frame margins by window flags, because PageFrame
 * makes a native window to learn them; PlacePage asks it only when it centres a page.
 * PageStartsVisible decides whether the form comes on screen at once.
 */
#include "app/page_setup.h"

#include <QGuiApplication>
#include <QRect>
#include <QWindow>
#include <algorithm>
#include <cstdint>

#include "app/tkv_form.h"
#include "app/window_drag_setting.h"
#include "objects/colors.h"
#include "services/codepage.h"

namespace orvessa::app {
namespace {

// Page text is stored in Windows-1256; it passes through UTF-8 on its way to a QString.
QString ToQString(std::string_view cp1256) {
  return QString::fromStdString(services::Cp1256ToUtf8(cp1256));
}

}  // namespace

// The filter strengths come from the page record itself, while the flips, emboss, invert,
// transparency and draw style come from its window options.
objects::BackgroundOptions BackgroundOptionsOf(const container::Page& page) {
  const container::WindowOptions& window = page.window;
  objects::BackgroundOptions options;
  options.lightness = page.background_lightness;
  options.blur = page.background_gaussian_blur;
  options.contrast = page.background_contrast;
  options.saturation = page.background_saturation;
  options.sharpen = page.background_sharpening;
  options.sponge = page.background_sponge;
  options.gray_scale = window.gray_scale;
  options.horizontal_flip = window.flip_horizontal;
  options.emboss = window.emboss;
  options.invert = window.invert;
  options.vertical_flip = window.flip_vertical;
  options.transparent = window.background_transparent;
  options.transparent_color = static_cast<int>(window.background_transparent_color);
  options.draw_style = window.background_style;
  options.smooth_stretching = window.smooth_stretch;
  return options;
}

// Each border icon is added only when its option is set, and the system menu brings the close
// button with it. The frame is applied last, by WithPageFrame.
Qt::WindowFlags PageWindowFlags(const container::WindowOptions& options) {
  Qt::WindowFlags flags;
  if (options.system_menu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (options.minimize_box) flags |= Qt::WindowMinimizeButtonHint;
  if (options.maximize_box) flags |= Qt::WindowMaximizeButtonHint;
  if (options.help_box) flags |= Qt::WindowContextHelpButtonHint;
  if (options.stay_on_top) flags |= Qt::WindowStaysOnTopHint;
  return WithPageFrame(flags, options.frame);
}

Qt::WindowFlags WithPageFrame(Qt::WindowFlags flags, int frame) {
  // Any earlier window type and frame hints are cleared first, so a new frame can replace one
  // already in the flags; the border-icon hints are left in place.
  flags &= ~(Qt::WindowType_Mask | Qt::FramelessWindowHint | Qt::CustomizeWindowHint |
             Qt::WindowTitleHint);
  // Frame 1 is a tool window, and every other digit is a normal window.
  flags |= frame == 1 ? Qt::Tool : Qt::Window;
  // Frames 2 and 3 lose the title and border; for example, frame 0 gives Window |
  // CustomizeWindowHint | WindowTitleHint plus the icons.
  if (frame == 2 || frame == 3) return flags | Qt::FramelessWindowHint;
  return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

bool PageSizeable(const container::WindowOptions& options) {
  // The record's flag counts only for frame 0 or 1; a frame 2 or 3 page is never sizeable,
  // whatever the flag says.
  return options.sizeable && (options.frame == 0 || options.frame == 1);
}

PageTransitionSetup TransitionOf(const container::Page& page, QImage mask) {
  const container::WindowOptions& window = page.window;
  PageTransitionSetup setup;
  // The random number only marks the page as random; no transition is picked here.
  setup.random = window.transition == objects::kRandomTransitionNumber;
  // Only numbers 1 to 13 become a transition. Any other number, the random one included, leaves
  // the setup's default transition.
  if (window.transition >= 1 && window.transition <= 13) {
    setup.transition = static_cast<objects::PageTransition>(window.transition);
  }
  // A negative duration counts as zero, so -50 gives 0 ms.
  setup.duration = std::chrono::milliseconds(std::max(window.transition_duration, 0));
  objects::TransitionSettings& settings = setup.settings;
  // The record keeps the direction as a digit, which is turned into a direction here.
  settings.direction = objects::TransitionDirectionOfDigit(page.transition_options.direction);
  settings.first_option = page.transition_options.first_option;
  settings.second_option = page.transition_options.second_option;
  settings.style = page.transition_style;
  settings.sub_style = page.transition_sub_style;
  settings.block_width = page.transition_block_width;
  settings.block_height = page.transition_block_height;
  settings.mask = std::move(mask);
  return setup;
}

void SetUpPageWindow(TKVForm& form, const container::Page& page, QImage picture,
                     QImage transition_mask) {
  const container::WindowOptions& window = page.window;
  form.setWindowTitle(ToQString(page.caption));
  // The form's script list takes the page's show, close, resize and wheel scripts in that order.
  form.Scripts() = {page.ShowScript, page.CloseScript, page.ResizeScript, page.WheelScript};

  // The background is handed over as one value: the page colour, the decoded picture, the filter
  // options and the border line.
  form.SetBackground({objects::ColorFromRgbValue(static_cast<int>(window.page_color)),
                      std::move(picture), BackgroundOptionsOf(page), window.border_line});

  // The level is a byte, as the translucency command takes it.
  form.SetTranslucencyLevel(static_cast<std::uint8_t>(page.opacity));
  form.SetTranslucent(window.opacity_on);
  // The drag setting is changed only for frameless pages: frame 2 turns it on and frame 3 turns it
  // off. Framed pages leave it as it stands.
  if (window.frame == 2 || window.frame == 3) SetWindowDragEnabled(window.frame == 2);
  form.setLayoutDirection(window.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  form.SetTransition(TransitionOf(page, std::move(transition_mask)));
  form.SetKeyColor(objects::ColorFromRgbValue(static_cast<int>(window.key_color)));
  form.SetColorKeying(window.color_keying);
  form.SetNoSnap(window.no_snap);
  form.SetHorizontalScrollBar(window.horizontal_scroll_bar);
  form.SetVerticalScrollBar(window.vertical_scroll_bar);
}

QMargins PageFrame(QWidget& form) {
  // The window must exist before the platform tells the size of its frame.
  form.winId();
  // With no window handle, the frame is taken as empty margins.
  return form.windowHandle() ? form.windowHandle()->frameMargins() : QMargins();
}

QMargins PageFrames::Of(QWidget& form) {
  // Under X11 the frame is the window manager's, known once it has taken the window at its first
  // show: asking before that made a native window for nothing and got no frame.
  if (!form.windowHandle() && QGuiApplication::platformName() == QLatin1String("xcb")) return {};
  // Frames are looked up by the exact window flags, and the list holds one entry for each distinct
  // set of flags asked about.
  const Qt::WindowFlags flags = form.windowFlags();
  const auto known = std::find_if(known_.begin(), known_.end(),
                                  [flags](const auto& frame) { return frame.first == flags; });
  if (known != known_.end()) return known->second;
  // A new set of flags asks the platform once and keeps the answer for later pages with the same
  // flags. The early X11 return above stores nothing, so it is asked again next time.
  return known_.emplace_back(flags, PageFrame(form)).second;
}

void PlacePage(TKVForm& form, const container::Page& page, const QRect& screen,
               const QRect& work_area, PageFrames& frames) {
  const container::WindowOptions& window = page.window;
  // The flags are set before anything is measured, because the frame lookup below is keyed on
  // them.
  form.setWindowFlags(PageWindowFlags(window));
  form.SetSizeable(PageSizeable(window));
  // A size of -1 means the screen's size. Other negative sizes are held at zero by the std::max
  // below.
  const int width = page.client_width == -1 ? screen.width() : page.client_width;
  const int height = page.client_height == -1 ? screen.height() : page.client_height;
  form.SetClientSize(std::max(width, 0), std::max(height, 0));
  // Any position other than 0 puts the window at the screen's top-left corner and never asks for
  // its frame.
  if (window.position != 0) {
    form.move(screen.topLeft());
    return;
  }
  const QMargins frame = frames.Of(form);
  const int outer_width = form.width() + frame.left() + frame.right();
  const int outer_height = form.height() + frame.top() + frame.bottom();
  // The outer window, frame included, is centred on the work area. For example, a work area at 0,0
  // of 1920x1040 and an outer size of 816x639 give 960-408 = 552 and 520-319 = 201.
  form.move(work_area.left() + work_area.width() / 2 - outer_width / 2,
            work_area.top() + work_area.height() / 2 - outer_height / 2);
}

bool PageStartsVisible(const container::Page& page) {
  // A page with any transition starts hidden, as does one marked hidden.
  return page.window.transition == 0 && !page.window.starts_hidden;
}

}  // namespace orvessa::app
