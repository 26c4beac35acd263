/*
 * Applies the object operations every kind of object shares. ApplyCommonOperation first handles
 * the codes that suit any QObject, namely destroying, moving to another page and enabling a timer,
 * and passes widgets on to ApplyWidgetOperation for the rest. Both return true when the code is
 * one they handle. Companion objects are found on the same page by swapping the three-letter
 * prefix of an object's name.
 */
#include "app/common_operations.h"

#include <QWidget>
#include <algorithm>
#include <string>

#include "app/image_operations.h"
#include "app/object_operations.h"
#include "objects/build_helpers.h"
#include "objects/kv_image.h"
#include "objects/kv_timer.h"
#include "objects/kv_video.h"
#include "objects/qt_text.h"
#include "objects/stacking.h"
#include "script/object_command.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

// Codes 0 to 11 are contiguous; the range check at the end of ApplyCommonOperation relies on
// kDestroyObject and kMoveToPage being the ends.
enum Code {
  kDestroyObject = 0,
  kBringToFront = 1,
  kSendToBack = 2,
  kSetEnabled = 3,
  kSetVisible = 4,
  kRefreshObject = 5,
  kSetRightToLeft = 6,
  kMoveObject = 7,
  kResizeObject = 8,
  kSetCursor = 9,
  kSetHint = 10,
  kMoveToPage = 11,
};

constexpr int kObjectPrefixLength = 3;  // "OBJ"

// Keeps the name after its first three letters: "OBJ12" with "FIL" gives "FIL12".
QString Companion(const QObject& object, const char* prefix) {
  return prefix + object.objectName().mid(kObjectPrefixLength);
}

QObject* CompanionOnPage(const QObject& object, const char* prefix) {
  // An object with no parent has no companions; only direct children of the parent are searched.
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

void DestroyObject(QObject& object) {
  // Companions go first, each hidden and nameless like the object itself.
  for (const char* prefix : {"FIL", "SND", "TRK"}) {
    if (QObject* companion = CompanionOnPage(object, prefix)) DestroyLater(*companion);
  }
  DestroyLater(object);
}

// A windowed control sent to the back still lies over every drawn object of its page.
void SendToBack(QWidget& widget) {
  widget.lower();
  // A drawn object only needs lowering.
  if (dynamic_cast<objects::WindowedControl*>(&widget) == nullptr) return;
  // A windowed control goes under the first other windowed sibling among its parent's children.
  for (QObject* sibling : widget.parent() ? widget.parent()->children() : QObjectList()) {
    if (sibling != &widget && sibling->isWidgetType() &&
        dynamic_cast<objects::WindowedControl*>(sibling) != nullptr) {
      widget.stackUnder(static_cast<QWidget*>(sibling));
      return;
    }
  }
  // With no other windowed sibling it is raised, so it still lies over every drawn object.
  widget.raise();
}

void MoveObject(QWidget& widget, int left, int top) {
  widget.move(left, top);
  if (dynamic_cast<objects::TKVVideo*>(&widget) == nullptr) return;
  // A video's "IMG" companion moves with it to the same place.
  if (auto* still = qobject_cast<QWidget*>(CompanionOnPage(widget, "IMG"))) still->move(left, top);
  services::DebugLine("script", "STUB: a moved video does not stop its graph");
}

void ResizeObject(QWidget& widget, int width, int height) {
  // Negative sizes become 0; an image restores its picture after the resize.
  widget.resize(std::max(width, 0), std::max(height, 0));
  if (auto* image = dynamic_cast<objects::TKVImage*>(&widget)) RestoreResizedPicture(*image);
}

void MoveToPage(QObject& object, const std::string& page_name,
                const ObjectOperationContext& context) {
  // Without a page lookup the command is logged and ignored.
  if (!context.page_window_by_name) {
    services::DebugLine("script", "STUB: objects cannot move to another page here");
    return;
  }
  QWidget* page = context.page_window_by_name(page_name);
  // An unknown page name leaves the object where it is.
  if (page == nullptr) return;
  auto* widget = qobject_cast<QWidget*>(&object);
  if (widget == nullptr) {
    // An object that is no widget is only given its new parent.
    object.setParent(page);
    return;
  }
  // A new parent hides a widget; the object keeps its own visibility.
  const bool shown = !widget->isHidden();
  widget->setParent(page);
  widget->setVisible(shown);
}

bool ApplyWidgetOperation(QWidget& widget, const script::ObjectOperation& operation,
                          const ObjectOperationContext& context) {
  // Codes that are not widget operations give false.
  switch (operation.Code()) {
    case kBringToFront:
      objects::StackAsNewest(widget);
      return true;
    case kSendToBack:
      SendToBack(widget);
      return true;
    case kSetEnabled:
      widget.setEnabled(operation.Flag(1));
      return true;
    case kSetVisible:
      widget.setVisible(operation.Flag(1));
      return true;
    case kRefreshObject:
      widget.repaint();
      return true;
    case kSetRightToLeft:
      objects::SetRightToLeft(widget, operation.Flag(1));
      return true;
    case kMoveObject: {
      // Scripts count from 1.
      const int left = operation.Number(1) - 1;
      MoveObject(widget, left, operation.Number(2) - 1);
      return true;
    }
    case kResizeObject: {
      const int width = operation.Number(1);
      ResizeObject(widget, width, operation.Number(2));
      return true;
    }
    case kSetCursor: {
      const int code = operation.Number(1);
      // Without a cursor table the command is logged and the cursor is left alone.
      if (context.cursor_for_code) {
        widget.setCursor(context.cursor_for_code(code));
      } else {
        services::DebugLine("script", "STUB: no cursor table for object cursors");
      }
      return true;
    }
    case kSetHint:
      widget.setToolTip(objects::FromCp1256(operation.Text(1)));
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ApplyCommonOperation(QObject& object, const script::ObjectOperation& operation,
                          const ObjectOperationContext& context) {
  // These cases suit any object, widget or not.
  switch (operation.Code()) {
    case kDestroyObject:
      DestroyObject(object);
      return true;
    case kMoveToPage:
      MoveToPage(object, operation.Text(1), context);
      return true;
    case kSetEnabled:
      // A timer has its own enabling; any other object goes on to the widget path.
      if (auto* timer = dynamic_cast<objects::TKVTimer*>(&object)) {
        timer->SetEnabled(operation.Flag(1));
        return true;
      }
      break;
    default:
      break;
  }
  if (auto* widget = qobject_cast<QWidget*>(&object)) {
    return ApplyWidgetOperation(*widget, operation, context);
  }
  // A known code on an object that is no widget counts as handled and does nothing: code 4 gives
  // true, code 12 gives false.
  return operation.Code() >= kDestroyObject && operation.Code() <= kMoveToPage;
}

}  // namespace orvessa::app
