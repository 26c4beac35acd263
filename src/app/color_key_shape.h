#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

namespace orvessa::app {

// The part of a page image that is not in the key colour: what a colour-keyed window keeps.
QRegion KeyedRegion(const QImage& page, QColor key);

}  // namespace orvessa::app
