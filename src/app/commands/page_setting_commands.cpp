/*
 * Handlers for page-level settings of the current page: focus, caption, position, size, reading
 * direction, the outline shape, enabling and the cursor. Each reads its arguments before looking
 * up the page, so they are evaluated even when no page is current. The outline shape is a child
 * found by name and created on first use. PageSettingCommands exposes the table for registration.
 */
#include <algorithm>
#include <cstdint>
#include <exception>

#include "app/commands/page_window_commands.h"
#include "app/page_setup.h"
#include "app/page_table.h"
#include "app/qt_host.h"
#include "app/tkv_form.h"
#include "objects/build_helpers.h"
#include "objects/kelovarin_shape.h"
#include "objects/qt_text.h"
#include "script/function_call.h"

namespace orvessa::app {
namespace {

// The one outline shape of a page is found again by this object name.
constexpr char kOutlineShapeName[] = "Shape1";

// An object that cannot take the focus, like any other failure, is ignored.
void FocusObject(const PageCommand& command) {
  try {
    // The script's name is turned into a component name with the "OBJ" prefix.
    const QString name = objects::ComponentName("OBJ", command.arguments.Text(1));
    TKVForm* form = command.CurrentPage();
    if (!form) return;
    // findChildren searches all descendants; the first name that matches without regard to case
    // takes the focus.
    for (QWidget* child : form->findChildren<QWidget*>()) {
      if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) {
        child->setFocus();
        return;
      }
    }
    // No match takes the focus away from whatever held it.
    if (QWidget* focused = form->focusWidget()) focused->clearFocus();
  } catch (const std::exception&) {
  }
}

void SetCaption(const PageCommand& command) {
  // Script text is converted from code page 1256 before it becomes the title.
  const QString caption = objects::FromCp1256(command.arguments.Text(1));
  if (TKVForm* form = command.CurrentPage()) form->setWindowTitle(caption);
}

void MovePage(const PageCommand& command) {
  const int left = command.Int(1);
  const int top = command.Int(2);
  // Like QWidget::move, the position is that of the frame's top-left corner.
  if (TKVForm* form = command.CurrentPage()) form->move(left, top);
}

// Width and height count the frame, as left and top do.
void ResizePage(const PageCommand& command) {
  // 64-bit values keep the frame subtraction from overflowing when Int gave INT_MIN.
  const std::int64_t width = command.Int(1);
  const std::int64_t height = command.Int(2);
  TKVForm* form = command.CurrentPage();
  if (!form) return;
  const QMargins frame = PageFrame(*form);
  // The frame is taken off to get the client size: width 300 with frames of 8 on each side gives
  // 284; width 10 gives 0 rather than a negative size.
  form->SetClientSize(
      static_cast<int>(std::max<std::int64_t>(width - frame.left() - frame.right(), 0)),
      static_cast<int>(std::max<std::int64_t>(height - frame.top() - frame.bottom(), 0)));
}

void SetRightToLeft(const PageCommand& command) {
  const bool right_to_left = command.Flag(1);
  if (TKVForm* form = command.CurrentPage()) {
    form->setLayoutDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  }
}

// The outline: a hollow rectangle that never takes the mouse, made the first time it is asked
// for and kept under the page's objects.
objects::TKeloVarinShape& OutlineShape(TKVForm& form) {
  // Only direct children are searched, so a nested object with the same name is not taken.
  if (auto* shape = form.findChild<objects::TKeloVarinShape*>(kOutlineShapeName,
                                                              Qt::FindDirectChildrenOnly)) {
    return *shape;
  }
  auto* shape = new objects::TKeloVarinShape(&form);
  shape->setObjectName(kOutlineShapeName);
  // A white brush with a clear style leaves the rectangle hollow.
  shape->SetBrush(0xFFFFFF, text::BrushStyle::Clear);
  shape->setGeometry(0, 8, 65, 65);
  // Disabled and transparent to the mouse, it never takes input from the page's objects; it starts
  // hidden and is lowered beneath its siblings.
  shape->setEnabled(false);
  shape->setAttribute(Qt::WA_TransparentForMouseEvents);
  shape->hide();
  shape->lower();
  return *shape;
}

void SetOutlineShapeVisible(const PageCommand& command) {
  const bool visible = command.Flag(1);
  // Hiding an outline also creates it when the page has none.
  if (TKVForm* form = command.CurrentPage()) OutlineShape(*form).setVisible(visible);
}

void SetEnabled(const PageCommand& command) {
  const bool enabled = command.Flag(1);
  if (TKVForm* form = command.CurrentPage()) form->setEnabled(enabled);
}

void SetCursor(const PageCommand& command) {
  const int code = command.Int(1);
  // The player turns the code into the cursor for the page.
  if (TKVForm* form = command.CurrentPage()) command.context.player.ApplyCursor(*form, code);
}

// Command number to handler; these numbers sit among the other page tables' numbers.
constexpr PageWindowCommand kCommands[] = {
    {57, FocusObject}, {59, SetCaption},     {60, MovePage},
    {61, ResizePage},  {62, SetRightToLeft}, {70, SetOutlineShapeVisible},
    {100, SetEnabled}, {101, SetCursor},
};

}  // namespace

// A span over the static table, valid for the whole run of the program.
std::span<const PageWindowCommand> PageSettingCommands() {
  return kCommands;
}

}  // namespace orvessa::app
