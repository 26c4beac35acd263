#include "app/operations/common_operations.h"

#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "app/operations/object_operations.h"
#include "app/page_coordinates.h"
#include "objects/build_helpers.h"
#include "objects/kv_timer.h"
#include "objects/kv_video.h"
#include "objects/qt_text.h"
#include "objects/stacking.h"
#include "script/object_command.h"

namespace orvessa::app::operations {
namespace {

constexpr int kObjectPrefixLength = 3;  // "OBJ"

QString Companion(const QObject& object, const char* prefix) {
  return prefix + object.objectName().mid(kObjectPrefixLength);
}

QObject* CompanionOnPage(const QObject& object, const char* prefix) {
  if (object.parent() == nullptr) return nullptr;
  return object.parent()->findChild<QObject*>(Companion(object, prefix),
                                              Qt::FindDirectChildrenOnly);
}

// The object may be running the very script that destroys it, so it goes at the next turn of
// the event loop; until then it is hidden and nameless, so that no later line finds it.
void DestroyLater(QObject& object) {
  if (auto* widget = qobject_cast<QWidget*>(&object)) widget->hide();
  object.setObjectName(QString());
  object.deleteLater();
}

}  // namespace

void DestroyObject(QObject& object, const script::ObjectOperation&, const ObjectOperationContext&) {
  for (const char* prefix : {"FIL", "SND", "TRK"}) {
    if (QObject* companion = CompanionOnPage(object, prefix)) DestroyLater(*companion);
  }
  DestroyLater(object);
}

// A new parent hides a widget; the object keeps its own visibility and its page coordinates.
void MoveOnto(QObject& object, QWidget& page) {
  auto* widget = qobject_cast<QWidget*>(&object);
  if (widget == nullptr) {
    object.setParent(&page);
    return;
  }
  const bool shown = !widget->isHidden();
  const QPoint on_page = PagePosition(*widget);
  widget->setParent(&page);
  MoveOnPage(*widget, on_page);
  widget->setVisible(shown);
}

void MoveToPage(QObject& object, const script::ObjectOperation& operation,
                const ObjectOperationContext& context) {
  if (!context.page_window_by_name) return;
  QWidget* page = context.page_window_by_name(operation.Text(1));
  if (page == nullptr || page == object.parent()) return;
  // The companions are found on the old page, so all are gathered before any moves.
  std::vector<QObject*> moving{&object};
  for (const char* prefix : {"FIL", "SND", "TRK", "IMG"}) {
    if (QObject* companion = CompanionOnPage(object, prefix)) moving.push_back(companion);
  }
  for (QObject* each : moving) MoveOnto(*each, *page);
}

void SetCursor(QObject& object, const script::ObjectOperation& operation,
               const ObjectOperationContext& context) {
  auto* widget = qobject_cast<QWidget*>(&object);
  if (widget == nullptr) return;
  const int code = operation.Number(1);
  if (context.apply_cursor) context.apply_cursor(*widget, code);
}

void BringToFront(QWidget& widget, const script::ObjectOperation&) {
  objects::StackAsNewest(widget);
}

// A windowed control sent to the back still lies over every drawn object of its page.
void SendToBack(QWidget& widget, const script::ObjectOperation&) {
  widget.lower();
  if (dynamic_cast<objects::WindowedControl*>(&widget) == nullptr) return;
  for (QObject* sibling : widget.parent() ? widget.parent()->children() : QObjectList()) {
    if (sibling != &widget && sibling->isWidgetType() &&
        dynamic_cast<objects::WindowedControl*>(sibling) != nullptr) {
      widget.stackUnder(static_cast<QWidget*>(sibling));
      return;
    }
  }
  widget.raise();
}

void SetEnabled(QWidget& widget, const script::ObjectOperation& operation) {
  widget.setEnabled(operation.Flag(1));
}

void SetVisible(QWidget& widget, const script::ObjectOperation& operation) {
  widget.setVisible(operation.Flag(1));
}

void RefreshObject(QWidget& widget, const script::ObjectOperation&) {
  widget.repaint();
}

void SetRightToLeft(QWidget& widget, const script::ObjectOperation& operation) {
  objects::SetRightToLeft(widget, operation.Flag(1));
}

void MoveObject(QWidget& widget, const script::ObjectOperation& operation) {
  // Scripts count from 1.
  const int left = operation.Number(1) - 1;
  MoveOnPage(widget, QPoint(left, operation.Number(2) - 1));
}

void ResizeObject(QWidget& widget, const script::ObjectOperation& operation) {
  const int width = operation.Number(1);
  const int height = operation.Number(2);
  widget.resize(std::max(width, 0), std::max(height, 0));
}

void SetHint(QWidget& widget, const script::ObjectOperation& operation) {
  widget.setToolTip(objects::FromCp1256(operation.Text(1)));
}

void SetTimerEnabled(objects::TKVTimer& timer, const script::ObjectOperation& operation) {
  timer.SetEnabled(operation.Flag(1));
}

void MoveVideoAndStill(objects::TKVVideo& video, const script::ObjectOperation& operation) {
  MoveObject(video, operation);
  if (auto* still = qobject_cast<QWidget*>(CompanionOnPage(video, "IMG"))) still->move(video.pos());
}

}  // namespace orvessa::app::operations
