#include "objects/palette_color.h"

#include <QWidget>

#include "objects/colors.h"

namespace orvessa::objects {

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, text::Color color) {
  const QColor qt_color = ColorFromRgbValue(static_cast<int>(color));
  QPalette palette = widget.palette();
  const bool text_role =
      role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
  if (text_role) {
    palette.setColor(QPalette::Active, role, qt_color);
    palette.setColor(QPalette::Inactive, role, qt_color);
  } else {
    palette.setColor(role, qt_color);
  }
  widget.setPalette(palette);
}

}  // namespace orvessa::objects
