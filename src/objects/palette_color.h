#pragma once

#include <QPalette>
#include <initializer_list>
#include <utility>

#include "text/colors.h"

class QWidget;

namespace orvessa::objects {

// Gives one colour role of the widget's palette a project colour. Text roles keep the
// platform's disabled colour, so that a disabled object still shows greyed text.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, text::Color color);
// Several roles in one change of the palette: every change repaints and notifies the children.
void SetPaletteColors(QWidget& widget,
                      std::initializer_list<std::pair<QPalette::ColorRole, text::Color>> colors);

}  // namespace orvessa::objects
