#pragma once

#include <QPalette>

#include "text/colors.h"

class QWidget;

namespace orvessa::objects {

// Gives one colour role of the widget's palette a project colour. Text roles keep the
// platform's disabled colour, so that a disabled object still shows greyed text.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, text::Color color);

}  // namespace orvessa::objects
