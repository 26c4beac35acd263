/*
 * Turns mouse, focus and text events on page objects into their scripts, setting "_mx", "_my" and
 * "_btn" first. BindObject connects signals for timers, buttons and edits and installs this object
 * as event filter on the widget objects; eventFilter then dispatches by object kind to one handler
 * per kind. The handlers let every event pass on, except a shape's press or release outside its
 * hit area. Edits and shapes keep their hover state in hover_, erased when the object is
 * destroyed.
 */
#include "app/object_events.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <string>

#include "app/shape_hit_test.h"
#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_image.h"
#include "objects/kv_list_box.h"
#include "objects/kv_shape.h"
#include "objects/kv_text.h"
#include "objects/kv_timer.h"
#include "objects/page_object.h"
#include "objects/palette_color.h"
#include "services/codepage.h"
#include "text/ascii_case.h"

namespace orvessa::app {
namespace {

// Longer edit names are cut to this many characters.
constexpr std::size_t kVariableNameLimit = 64;

bool IsPress(const QEvent& event) {
  return event.type() == QEvent::MouseButtonPress;
}
bool IsLeftRelease(const QEvent& event) {
  return event.type() == QEvent::MouseButtonRelease &&
         static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}
QPoint Position(const QEvent& event) {
  // Local to the watched widget, rounded to whole pixels.
  return static_cast<const QMouseEvent&>(event).position().toPoint();
}
Qt::MouseButton Button(const QEvent& event) {
  return static_cast<const QMouseEvent&>(event).button();
}

// No control of the page keeps the keyboard focus.
void ClearPageFocus(const QWidget& object) {
  // Whatever has focus in the object's window loses it, so a click on text, an image or a shape
  // takes focus from an edit.
  if (QWidget* focused = object.window()->focusWidget()) focused->clearFocus();
}

// The enabled object of the same kind under the cursor on the object's page, if any.
template <class T>
T* ObjectUnderCursor(const T& object) {
  // The hit widget is climbed to the window's direct child, so a click on an inner widget counts
  // for its object; another kind or a disabled object gives null.
  QWidget* page = object.window();
  QWidget* found = page->childAt(page->mapFromGlobal(QCursor::pos()));
  while (found && found->parentWidget() != page) found = found->parentWidget();
  if (found == nullptr || !objects::IsKind(*found, object.Kind())) return nullptr;
  return found->isEnabled() ? static_cast<T*>(found) : nullptr;
}

// The string variable an edit's text goes to: its name without "OBJ", lower-cased.
std::string EditVariableName(const QObject& edit) {
  // After conversion to Windows-1256, up to three leading characters are dropped, at most 64 are
  // kept, and the rest is lower-cased: "OBJName" gives "name".
  const std::string name = services::Utf8ToCp1256(edit.objectName().toStdString());
  return text::AsciiLower(name.substr(std::min<std::size_t>(3, name.size()), kVariableNameLimit));
}

}  // namespace

ObjectEvents::ObjectEvents(script::Variables& values, const KeyStateTable& keys,
                           std::function<void(std::string_view)> run)
    : values_(values), keys_(keys), run_(std::move(run)) {}

void ObjectEvents::BindPage(QWidget& page) {
  for (QObject* child : page.children()) BindObject(*child);
}

// Timers get only their tick and no event filter; a button's clicked runs mouse_up with polled
// variables; every text change of an edit writes its variable before text_changed runs; shapes get
// mouse tracking so moves arrive without a button down.
void ObjectEvents::BindObject(QObject& child) {
  const objects::PageObject* object = objects::ObjectOf(child);
  if (object == nullptr) return;
  switch (object->Kind()) {
    case objects::ObjectKind::kTimer:
      static_cast<objects::TKVTimer&>(child).OnTick = [this](objects::TKVTimer& ticking) {
        Run(ticking.Scripts.tick);
      };
      return;
    case objects::ObjectKind::kButton: {
      auto* button = static_cast<objects::TKVButton*>(&child);
      connect(button, &QPushButton::clicked, this, [this, button] {
        SetPolledVariables(*button);
        Run(button->Scripts.mouse_up);
      });
      break;
    }
    case objects::ObjectKind::kEdit: {
      auto* edit = static_cast<objects::TKVEdit*>(&child);
      connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& now) {
        values_.SetStringVar(EditVariableName(*edit), services::Utf8ToCp1256(now.toStdString()));
        Run(edit->Scripts.text_changed);
      });
      break;
    }
    case objects::ObjectKind::kShape:
      static_cast<objects::TKVShape&>(child).setMouseTracking(true);
      break;
    default:
      break;
  }
  // The destroyed hook drops the hover entry, so a new object at the same address starts outside.
  if (!child.isWidgetType()) return;
  child.installEventFilter(this);
  connect(&child, &QObject::destroyed, this, [this](QObject* gone) { hover_.erase(gone); });
}

// Objects without a page-object kind, and kinds without a handler, pass every event on.
bool ObjectEvents::eventFilter(QObject* watched, QEvent* event) {
  const objects::PageObject* object = objects::ObjectOf(*watched);
  if (object == nullptr) return false;
  switch (object->Kind()) {
    case objects::ObjectKind::kText:
      return TextEvent(*static_cast<objects::TKVText*>(watched), *event);
    case objects::ObjectKind::kEdit:
      return EditEvent(*static_cast<objects::TKVEdit*>(watched), *event);
    case objects::ObjectKind::kButton:
      return ButtonEvent(*static_cast<objects::TKVButton*>(watched), *event);
    case objects::ObjectKind::kImage:
      return ImageEvent(*static_cast<objects::TKVImage*>(watched), *event);
    case objects::ObjectKind::kShape:
      return ShapeEvent(*static_cast<objects::TKVShape*>(watched), *event);
    case objects::ObjectKind::kListBox:
      return ListEvent(*static_cast<objects::TKVListBox*>(watched), *event);
    default:
      return false;
  }
}

// Buttons other than left, middle and right leave "_btn" at its previous value.
void ObjectEvents::SetEventVariables(QPoint position, Qt::MouseButton button) {
  values_.SetNumberVar("_mx", position.x());
  values_.SetNumberVar("_my", position.y());
  switch (button) {
    case Qt::LeftButton:
      values_.SetNumberVar("_btn", 1);
      break;
    case Qt::MiddleButton:
      values_.SetNumberVar("_btn", 2);
      break;
    case Qt::RightButton:
      values_.SetNumberVar("_btn", 3);
      break;
    default:
      break;
  }
}

void ObjectEvents::SetPolledVariables(const QWidget& object) {
  // Uses the cursor's position now, relative to the window, unlike SetEventVariables, whose
  // position is local to the widget.
  const QPoint on_page = object.window()->mapFromGlobal(QCursor::pos());
  values_.SetNumberVar("_mx", on_page.x());
  values_.SetNumberVar("_my", on_page.y());
  // The last button found down wins; with none down "_btn" keeps its value.
  const struct {
    int key;
    int number;
  } buttons[] = {{kVkLeftButton, 1}, {kVkMiddleButton, 2}, {kVkRightButton, 3}};
  for (const auto& b : buttons) {
    if (keys_.IsDown(b.key)) values_.SetNumberVar("_btn", b.number);
  }
}

ObjectEvents::Hover& ObjectEvents::HoverOf(QObject& object) {
  // An object seen for the first time starts outside; an existing entry is kept.
  return hover_.try_emplace(&object, Hover::kOutside).first->second;
}

bool ObjectEvents::TextEvent(objects::TKVText& text, QEvent& event) {
  if (IsPress(event)) {
    TextMouseDown(text, Position(event), Button(event));
  } else if (IsLeftRelease(event)) {
    // While the button was held the pressed text had the mouse, so the text under the cursor at
    // release gets its enter handling now; mouse_up runs only if that is the pressed text.
    objects::TKVText* under = ObjectUnderCursor(text);
    if (under) TextEnter(*under);
    if (under == &text) {
      SetEventVariables(Position(event), Qt::LeftButton);
      Run(text.Scripts.mouse_up);
    }
  } else if (event.type() == QEvent::Enter) {
    TextEnter(text);
  } else if (event.type() == QEvent::Leave) {
    // Leaving restores the normal colour when colour events are on, then runs mouse_leave.
    if (text.ColorEvents) objects::SetPaletteColor(text, QPalette::WindowText, text.ColorNormal);
    Run(text.Scripts.mouse_leave);
  }
  return false;
}

void ObjectEvents::TextEnter(objects::TKVText& text) {
  // In an inactive window nothing happens; entering with the left button down shows the click
  // colour and runs mouse_down instead of showing hover.
  if (!text.window()->isActiveWindow()) return;
  if (text.ColorEvents) {
    if (keys_.IsDown(kVkLeftButton)) {
      TextMouseDown(text, text.mapFromGlobal(QCursor::pos()), Qt::LeftButton);
    } else {
      objects::SetPaletteColor(text, QPalette::WindowText, text.ColorHover);
    }
  }
  Run(text.Scripts.mouse_enter);
}

void ObjectEvents::TextMouseDown(objects::TKVText& text, QPoint position, Qt::MouseButton button) {
  ClearPageFocus(text);
  // The click colour is only for the left button; every button sets the variables and runs
  // mouse_down.
  if (button == Qt::LeftButton && text.ColorEvents) {
    objects::SetPaletteColor(text, QPalette::WindowText, text.ColorClick);
  }
  SetEventVariables(position, button);
  Run(text.Scripts.mouse_down);
}

void ObjectEvents::EditColours(objects::TKVEdit& edit, Hover hover) {
  // Focused takes the enter colours, inside the hover colours, anything else the normal ones.
  const auto [back, font] = hover == Hover::kInside ? std::pair(edit.ColorHover, edit.ColorHoverF)
                            : hover == Hover::kFocused
                                ? std::pair(edit.ColorEnter, edit.ColorEnterF)
                                : std::pair(edit.ColorNormal, edit.ColorNormalF);
  objects::SetPaletteColor(edit, QPalette::Base, back);
  objects::SetPaletteColor(edit, QPalette::Text, font);
}

bool ObjectEvents::EditEvent(objects::TKVEdit& edit, QEvent& event) {
  Hover& hover = HoverOf(edit);
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      SetEventVariables(Position(event), Button(event));
      Run(edit.Scripts.mouse_down);
      break;
    case QEvent::MouseButtonRelease:
      // A release outside the edit's rectangle runs no script.
      if (edit.rect().contains(Position(event))) {
        SetPolledVariables(edit);
        Run(edit.Scripts.mouse_up);
      }
      break;
    case QEvent::FocusIn:
      if (edit.ColorEvents) EditColours(edit, Hover::kFocused);
      hover = Hover::kFocused;
      // Gaining focus runs mouse_enter; losing it runs no mouse_leave.
      Run(edit.Scripts.mouse_enter);
      break;
    case QEvent::FocusOut:
      // The normal colours come back whatever ColorEvents says.
      EditColours(edit, Hover::kOutside);
      hover = Hover::kOutside;
      break;
    case QEvent::Enter:
    case QEvent::Leave: {
      // A focused edit neither enters nor leaves; nothing happens while another window is active.
      if (hover == Hover::kFocused || !edit.window()->isActiveWindow()) break;
      const bool entering = event.type() == QEvent::Enter;
      hover = entering ? Hover::kInside : Hover::kOutside;
      if (edit.ColorEvents) EditColours(edit, hover);
      Run(entering ? edit.Scripts.mouse_enter : edit.Scripts.mouse_leave);
      break;
    }
    default:
      break;
  }
  return false;
}

// A button's release is handled by its clicked signal, not here.
bool ObjectEvents::ButtonEvent(objects::TKVButton& button, QEvent& event) {
  if (IsPress(event)) {
    SetEventVariables(Position(event), Button(event));
    Run(button.Scripts.mouse_down);
  } else if (event.type() == QEvent::Enter) {
    Run(button.Scripts.mouse_enter);
  } else if (event.type() == QEvent::Leave) {
    Run(button.Scripts.mouse_leave);
  }
  return false;
}

bool ObjectEvents::ImageEvent(objects::TKVImage& image, QEvent& event) {
  if (IsPress(event)) {
    ClearPageFocus(image);
    // A press takes the polled window position, while the release below uses the event's local
    // one.
    SetPolledVariables(image);
    Run(image.Scripts.mouse_down);
  } else if (IsLeftRelease(event)) {
    objects::TKVImage* under = ObjectUnderCursor(image);
    if (under) Run(under->Scripts.mouse_enter);
    if (under == &image) {
      SetEventVariables(Position(event), Qt::LeftButton);
      Run(image.Scripts.mouse_up);
    }
  } else if (event.type() == QEvent::Enter) {
    Run(image.Scripts.mouse_enter);
  } else if (event.type() == QEvent::Leave) {
    Run(image.Scripts.mouse_leave);
  }
  return false;
}

bool ObjectEvents::ShapeEvent(objects::TKVShape& shape, QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseMove: {
      // While a button holds the mouse on the shape, nothing changes.
      if (static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton) break;
      if (ShapeHitTest(shape, Position(event))) {
        ShapeEnter(shape);
      } else {
        ShapeLeave(shape);
      }
      break;
    }
    case QEvent::Leave:
      ShapeLeave(shape);
      break;
    case QEvent::MouseButtonPress:
      // Returning true keeps a press outside the shape's hit area from reaching the shape.
      if (!ShapeHitTest(shape, Position(event))) return true;
      ClearPageFocus(shape);
      SetEventVariables(Position(event), Button(event));
      Run(shape.Scripts.mouse_down);
      break;
    case QEvent::MouseButtonRelease: {
      if (!ShapeHitTest(shape, Position(event))) return true;
      // Releases of other buttons inside the shape run nothing.
      if (!IsLeftRelease(event)) break;
      objects::TKVShape* under = ObjectUnderCursor(shape);
      // The shape under the cursor is entered only if the cursor is inside its own hit area.
      if (under && ShapeHitTest(*under, under->mapFromGlobal(QCursor::pos()))) {
        ShapeEnter(*under);
      }
      if (under == &shape) {
        SetEventVariables(Position(event), Qt::LeftButton);
        Run(shape.Scripts.mouse_up);
      }
      break;
    }
    default:
      break;
  }
  return false;
}

void ObjectEvents::ShapeEnter(objects::TKVShape& shape) {
  Hover& hover = HoverOf(shape);
  // Already inside: no second mouse_enter for repeated moves.
  if (hover == Hover::kInside) return;
  hover = Hover::kInside;
  Run(shape.Scripts.mouse_enter);
}

void ObjectEvents::ShapeLeave(objects::TKVShape& shape) {
  Hover& hover = HoverOf(shape);
  // Only a shape marked inside can leave, so a leave without an enter runs nothing.
  if (hover != Hover::kInside) return;
  hover = Hover::kOutside;
  Run(shape.Scripts.mouse_leave);
}

bool ObjectEvents::ListEvent(objects::TKVListBox& list, QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      list.repaint();
      // Counted in the list's client area, inside its frame and beside its scroll bar.
      SetEventVariables(Position(event) - list.ItemArea().topLeft(), Button(event));
      Run(list.Scripts.mouse_down);
      break;
    case QEvent::MouseButtonRelease:
      list.repaint();
      SetPolledVariables(list);
      Run(list.Scripts.mouse_up);
      break;
    case QEvent::MouseButtonDblClick:
      // A double click sets no mouse variables.
      Run(list.Scripts.double_click);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace orvessa::app
