/*
 * These are the small per-control steps of the page builder: finding and renaming clones, bounds,
 * tool tips, cursors, focus, direction, fonts and alignment flags. Authored texts pass through
 * FromCp1256 before they reach Qt.
 */
#include "objects/build_helpers.h"

#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "container/project_queries.h"
#include "objects/page_builder.h"
#include "objects/qt_text.h"

namespace orvessa::objects {

// Prefix and name are joined as bytes before decoding, e.g. "OBJ" and "Logo" give "OBJLogo".
QString ComponentName(std::string_view prefix, std::string_view name) {
  return FromCp1256(std::string(prefix) + std::string(name));
}

QObject& RenameClone(QWidget& window, const char* clone_name, const QString& name) {
  // Clones are the newest children and their names are nobody else's: the search starts there.
  const QObjectList& children = window.children();
  // Because the search runs from the back, the newest child wins when two children share the clone
  // name.
  const auto found = std::find_if(children.rbegin(), children.rend(), [&](const QObject* child) {
    return child->objectName() == QLatin1StringView(clone_name);
  });
  if (found == children.rend()) throw std::logic_error(std::string("no component ") + clone_name);
  QObject* clone = *found;
  clone->setObjectName(name);
  return *clone;
}

void SetBounds(QWidget& widget, int left, int top, int width, int height) {
  // Negative sizes are clamped to 0, e.g. a width of -5 gives width 0, while left and top may
  // still be negative.
  widget.setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void SetHint(QWidget& widget, const container::Object& object) {
  widget.setToolTip(FromCp1256(container::ShownHint(object)));
}

void SetCursorCode(QWidget& widget, int code, BuildServices& services) {
  services.ApplyCursor(widget, code);
}

void SetTabStop(QWidget& widget, bool tab_stop) {
  // Without a tab stop a control still takes the focus when clicked.
  widget.setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void SetRightToLeft(QWidget& widget, bool right_to_left) {
  widget.setLayoutDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
}

void SetFontStyle(QFont& font, bool bold, bool italic, bool underline, bool strike_out) {
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strike_out);
}

void SetFontFace(QFont& font, std::string_view name, int size) {
  // An empty name keeps the current family; a size of -12 sets a pixel size of 12.
  if (!name.empty()) font.setFamily(FromCp1256(name));
  if (size > 0) font.setPointSize(size);
  if (size < 0) font.setPixelSize(-size);
}

Qt::Alignment AlignmentFlag(text::TextAlign align) {
  // Left leaves the switch for the shared return, and so does any value outside the enum.
  switch (align) {
    case text::TextAlign::Center:
      return Qt::AlignHCenter;
    case text::TextAlign::Right:
      return Qt::AlignRight;
    case text::TextAlign::Left:
      break;
  }
  return Qt::AlignLeft;
}

Qt::Alignment AlignmentFlag(text::TextLayout layout) {
  switch (layout) {
    case text::TextLayout::Center:
      return Qt::AlignVCenter;
    case text::TextLayout::Bottom:
      return Qt::AlignBottom;
    case text::TextLayout::Top:
      break;
  }
  return Qt::AlignTop;
}

}  // namespace orvessa::objects
