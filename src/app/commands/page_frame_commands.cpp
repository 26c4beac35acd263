/*
 * Handlers for the current page's frame, title-bar buttons, scroll bars, translucency and colour
 * keying. Each reads its arguments first and then acts on the current page, if there is one.
 * Window hints change through SetFrameFlags on a copy of the page's window flags.
 * PageFrameCommands exposes the table for registration.
 */
#include <cstdint>

#include "app/commands/page_window_commands.h"
#include "app/page_setup.h"
#include "app/tkv_form.h"
#include "app/window_drag_setting.h"
#include "objects/colors.h"
#include "script/function_call.h"
#include "text/colors.h"

namespace orvessa::app {
namespace {

// True when the page has no window frame at all.
bool Frameless(const TKVForm& form) {
  return form.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The title-bar buttons and staying on top: one flag added or removed, the others kept.
template <Qt::WindowType hint, Qt::WindowType companion = hint>
void SetWindowHint(const PageCommand& command) {
  // The argument is read before the page lookup, so it is evaluated even with no current page.
  const bool on = command.Flag(1);
  TKVForm* form = command.CurrentPage();
  if (!form) return;
  Qt::WindowFlags flags = form->windowFlags();
  flags.setFlag(hint, on);
  // When no companion is given it equals hint, so the same flag is simply set twice; row 64
  // switches the system menu and the close button together.
  flags.setFlag(companion, on);
  form->SetFrameFlags(flags);
}

// Single frames and tool windows only: a frameless page keeps its size.
void SetResizable(const PageCommand& command) {
  const bool sizeable = command.Flag(1);
  TKVForm* form = command.CurrentPage();
  // A frameless page ignores the command whatever the flag says.
  if (form && !Frameless(*form)) form->SetSizeable(sizeable);
}

void SetBorder(const PageCommand& command) {
  const std::int64_t frame = command.arguments.Integer(1);
  // Only frames 0 to 3 are taken; any other value leaves the page as it was.
  if (frame < 0 || frame > 3) return;
  TKVForm* form = command.CurrentPage();
  if (!form) return;
  // Every border change first makes the page fixed in size; a later resizable command can undo
  // that.
  form->SetSizeable(false);
  form->SetFrameFlags(WithPageFrame(form->windowFlags(), static_cast<int>(frame)));
  // Frames 2 and 3 also set window dragging, on for 2 and off for 3; frames 0 and 1 leave dragging
  // as it was.
  if (frame >= 2) SetWindowDragEnabled(frame == 2);
}

void SetScreenCaptureBlock(const PageCommand& command) {
  const bool on = command.Flag(1);
  if (TKVForm* form = command.CurrentPage()) form->SetNoSnap(on);
}

void SetHorzScrollBar(const PageCommand& command) {
  const bool on = command.Flag(1);
  if (TKVForm* form = command.CurrentPage()) form->SetHorizontalScrollBar(on);
}

void SetVertScrollBar(const PageCommand& command) {
  const bool on = command.Flag(1);
  if (TKVForm* form = command.CurrentPage()) form->SetVerticalScrollBar(on);
}

void SetTranslucent(const PageCommand& command) {
  const bool on = command.Flag(1);
  if (TKVForm* form = command.CurrentPage()) form->SetTranslucent(on);
}

void SetTranslucency(const PageCommand& command) {
  // Only the lowest byte counts: 300 gives 44.
  const auto level = static_cast<std::uint8_t>(command.arguments.Integer(1));
  if (TKVForm* form = command.CurrentPage()) form->SetTranslucencyLevel(level);
}

void SetColorKey(const PageCommand& command) {
  const bool on = command.Flag(1);
  if (TKVForm* form = command.CurrentPage()) form->SetColorKeying(on);
}

void SetColorKeyValue(const PageCommand& command) {
  const QColor color =
      objects::ColorFromRgbValue(static_cast<int>(text::HexRGBToColor(command.arguments.Text(1))));
  if (TKVForm* form = command.CurrentPage()) form->SetKeyColor(color);
}

// Page windows are always drawn off screen first, so the flag has nothing left to switch.
void SetDoubleBuffered(const PageCommand& command) {
  // The argument is still read, so evaluating it behaves as for the other commands.
  command.Flag(1);
}

// Command number to handler; 70 is left to the page settings table.
constexpr PageWindowCommand kCommands[] = {
    {64, SetWindowHint<Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint>},
    {65, SetWindowHint<Qt::WindowMinimizeButtonHint>},
    {66, SetWindowHint<Qt::WindowMaximizeButtonHint>},
    {67, SetWindowHint<Qt::WindowContextHelpButtonHint>},
    {68, SetResizable},
    {69, SetWindowHint<Qt::WindowStaysOnTopHint>},
    {71, SetBorder},
    {72, SetScreenCaptureBlock},
    {73, SetHorzScrollBar},
    {74, SetVertScrollBar},
    {75, SetTranslucent},
    {76, SetTranslucency},
    {77, SetColorKey},
    {78, SetColorKeyValue},
    {79, SetDoubleBuffered},
};

}  // namespace

// A span over the static table, valid for the whole run of the program.
std::span<const PageWindowCommand> PageFrameCommands() {
  return kCommands;
}

}  // namespace orvessa::app
