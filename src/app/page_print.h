#pragma once

#include <QImage>

namespace orvessa::app {

// Prints the image of a page window on one sheet, as large as it fits, on the default printer;
// with ORVESSA_PRINT_TO set, into that PDF file instead. Throws ScriptError when there is no
// printer or the printing fails.
void PrintPageImage(const QImage& image);

}  // namespace orvessa::app
