/*
 * Gives each object kind the name shown for it. Finds the PageObject side of a Qt object with
 * dynamic_cast, which gives null for Qt objects that are not page objects.
 */
#include "objects/page_object.h"

#include <QObject>

namespace orvessa::objects {

std::string_view KindName(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::kText:
      return "text";
    case ObjectKind::kEdit:
      return "edit";
    case ObjectKind::kButton:
      return "button";
    case ObjectKind::kListBox:
      return "list box";
    case ObjectKind::kImage:
      return "image";
    case ObjectKind::kShape:
      return "shape";
    case ObjectKind::kTimer:
      return "timer";
    case ObjectKind::kSound:
      return "sound";
    case ObjectKind::kVideo:
      return "video";
    case ObjectKind::kFlash:
      return "Flash";
    case ObjectKind::kBrowser:
      return "browser";
    case ObjectKind::kPlugin:
      return "plug-in";
  }
  // The switch covers all twelve kinds, so this is reached only for a value outside the
  // enumerators, such as one cast from an integer.
  return "?";
}

PageObject* ObjectOf(QObject& object) {
  // This is a cross cast from the QObject base to the separate PageObject base, which dynamic_cast
  // can make because both classes are polymorphic.
  return dynamic_cast<PageObject*>(&object);
}

const PageObject* ObjectOf(const QObject& object) {
  return dynamic_cast<const PageObject*>(&object);
}

bool IsKind(const QObject& object, ObjectKind kind) {
  const PageObject* page_object = ObjectOf(object);
  // The null check comes first, so page frames and companions answer false for every kind.
  return page_object != nullptr && page_object->Kind() == kind;
}

}  // namespace orvessa::objects
