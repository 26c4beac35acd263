/*
 * Checks how keyboard shortcuts start user functions. ShortcutMatches compares a shortcut text,
 * three modifier digits followed by a key name, against the pressed modifier digits and key code.
 * ShortcutDispatch filters the application's key presses. On a page window it starts each function
 * whose shortcut matches, but not while an edit has focus according to the function it is given.
 */
#include "app/shortcut_dispatch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <string>
#include <vector>

namespace orvessa::app {
namespace {

TEST(ShortcutMatches, ModifierDigitsAndKeyName) {
  struct Case {
    const char* shortcut;
    const char* modifiers;
    int key;
    bool matches;
  } cases[] = {
      {"010F5", "010", 0x74, true}, {"010F5", "000", 0x74, false}, {"010F5", "010", 0x75, false},
      {"100A", "100", 'A', true},   {"000", "000", 0, false},  // three digits alone name no key
      {"01", "010", 0x74, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortcutMatches(c.shortcut, c.modifiers, c.key), c.matches) << c.shortcut;
  }
}

TEST(ShortcutDispatch, AKeyPressOnAPageStartsEveryMatchingFunctionOnce) {
  const std::vector<script::UserFunction> functions{
      {0, "first", "010F5"}, {0, "other", "000F5"}, {2, "second", "010F5"}};
  bool edit_focused = false;
  std::vector<std::string> started;
  ShortcutDispatch dispatch(
      functions, [&] { return edit_focused; },
      [&](const script::UserFunction& f) { started.push_back(f.body); });
  qApp->installEventFilter(&dispatch);
  QWidget page;
  // Only a window with this object name counts as a page.
  page.setObjectName("KV_APPLICATION_FORM1");
  QLineEdit child(&page);
  QWidget dialog;

  // The press reaches the child first and then travels up to the page.
  QKeyEvent ctrl_f5(QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier);
  QApplication::sendEvent(&child, &ctrl_f5);
  EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));

  started.clear();
  QKeyEvent again(QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier);
  // The dialog has another name, so nothing starts. The page is then refused only because the
  // focus function now reports an edit.
  QApplication::sendEvent(&dialog, &again);  // not a page window
  edit_focused = true;
  QApplication::sendEvent(&page, &again);
  EXPECT_TRUE(started.empty());
  qApp->removeEventFilter(&dispatch);
}

}  // namespace
}  // namespace orvessa::app
