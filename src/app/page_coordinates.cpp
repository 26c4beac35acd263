/*
 * Converts between an object's position in its window and its position on its page by adding or
 * subtracting the parent page's scroll offset. Only a parent that is a TKVForm has an offset; any
 * other parent, or none, counts as unscrolled.
 */
#include "app/page_coordinates.h"

#include <QRect>
#include <QWidget>

#include "app/tkv_form.h"

namespace orvessa::app {
namespace {

QPoint OffsetOfParent(const QWidget& object) {
  const QWidget* page = object.parentWidget();
  return page ? PageScrollOffset(*page) : QPoint();
}

}  // namespace

QPoint PageScrollOffset(const QWidget& page) {
  const auto* form = dynamic_cast<const TKVForm*>(&page);
  return form ? form->ScrollOffset() : QPoint();
}

QPoint PagePosition(const QWidget& object) {
  // With an offset of (0,100), an object at (20,30) in the window stands at (20,130) on the page.
  return object.pos() + OffsetOfParent(object);
}

void MoveOnPage(QWidget& object, QPoint on_page) {
  object.move(on_page - OffsetOfParent(object));
}

void SetGeometryOnPage(QWidget& object, const QRect& on_page) {
  object.setGeometry(on_page.translated(-OffsetOfParent(object)));
}

}  // namespace orvessa::app
