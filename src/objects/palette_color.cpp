/*
 * Writes project colours into a widget's palette. It changes a single copy of the palette for all
 * the roles given and sets it back once.
 */
#include "objects/palette_color.h"

#include <QWidget>

#include "objects/colors.h"

namespace orvessa::objects {

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, text::Color color) {
  SetPaletteColors(widget, {{role, color}});
}

void SetPaletteColors(QWidget& widget,
                      std::initializer_list<std::pair<QPalette::ColorRole, text::Color>> colors) {
  QPalette palette = widget.palette();
  for (const auto& [role, color] : colors) {
    const QColor qt_color = ColorFromRgbValue(static_cast<int>(color));
    // Text roles are set only in the Active and Inactive groups, so the Disabled group keeps its
    // colour. Other roles are set in every group.
    const bool text_role =
        role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
    if (text_role) {
      palette.setColor(QPalette::Active, role, qt_color);
      palette.setColor(QPalette::Inactive, role, qt_color);
    } else {
      palette.setColor(role, qt_color);
    }
  }
  // A single setPalette for all roles means a single repaint and a single notification of the
  // children.
  widget.setPalette(palette);
}

}  // namespace orvessa::objects
