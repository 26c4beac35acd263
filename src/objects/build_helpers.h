#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "container/project.h"
#include "text/code_tables.h"

class QObject;
class QWidget;

// Small steps that the page builder repeats for many object kinds.
namespace orvessa::objects {

class BuildServices;

// A component name: prefix ("OBJ", "FIL", ...) and the authored name.
QString ComponentName(std::string_view prefix, std::string_view name);

// The component that CloneComponent made under `clone_name`, given its real name.
QObject& RenameClone(QWidget& window, const char* clone_name, const QString& name);
template <class T>
T& RenameClone(QWidget& window, const char* clone_name, const QString& name) {
  return dynamic_cast<T&>(RenameClone(window, clone_name, name));
}

void SetBounds(QWidget& widget, int left, int top, int width, int height);
// The object's hint as a tool tip; an empty hint shows none.
void SetHint(QWidget& widget, const container::Object& object);
void SetCursorCode(QWidget& widget, int code, BuildServices& services);
void SetTabStop(QWidget& widget, bool tab_stop);
void SetRightToLeft(QWidget& widget, bool right_to_left);
// The style is set whole: the flags that are off are cleared.
void SetFontStyle(QFont& font, bool bold, bool italic, bool underline, bool strike_out);
// The character set plays no part: Qt's fonts cover every script. A size in points; below 0 a
// height in pixels; 0 keeps the size.
void SetFontFace(QFont& font, std::string_view name, int size);
// The Qt alignment flag of an authored horizontal alignment or vertical layout.
Qt::Alignment AlignmentFlag(text::TextAlign align);
Qt::Alignment AlignmentFlag(text::TextLayout layout);

}  // namespace orvessa::objects
