#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace orvessa::app {

// Where objects stand on their page whatever the page's scrolling: scripts place objects in
// page coordinates, the window system in the window's.
QPoint PageScrollOffset(const QWidget& page);
QPoint PagePosition(const QWidget& object);
void MoveOnPage(QWidget& object, QPoint on_page);
void SetGeometryOnPage(QWidget& object, const QRect& on_page);

}  // namespace orvessa::app
