/*
 * Tests the typing layout a script can choose: the codes that name a layout, and how characters
 * typed into the player's edit box are rewritten into that layout's characters. Each case sends
 * key events that carry only text and modifiers into a TKVEdit bound through ObjectEvents, then
 * checks the box's text or the variable the box feeds.
 */
#include "app/keyboard_layout.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <string>

#include "app/key_state.h"
#include "app/object_events.h"
#include "objects/kv_edit.h"
#include "script/values.h"

namespace orvessa::app {
namespace {

TEST(KeyboardLayoutTest, LayoutCodes) {
  // Codes are accepted short or zero-padded; an unknown code or the empty string gives no layout.
  EXPECT_EQ(TypingLayoutFromCode("409"), TypingLayout::kEnglish);
  EXPECT_EQ(TypingLayoutFromCode("00000409"), TypingLayout::kEnglish);
  EXPECT_EQ(TypingLayoutFromCode("429"), TypingLayout::kPersian);
  EXPECT_EQ(TypingLayoutFromCode("0429"), TypingLayout::kPersian);
  EXPECT_EQ(TypingLayoutFromCode("401"), std::nullopt);
  EXPECT_EQ(TypingLayoutFromCode(""), std::nullopt);
}

// Keys as a desktop makes them: the character it typed, the modifiers held.
struct Typed {
  QString text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct TypingCase {
  const char* why;
  const char* code;  // the layout a script chose; empty for none
  std::vector<Typed> keys;
  QString expected;
};

void PrintTo(const TypingCase& test, std::ostream* out) {
  *out << test.why;
}

// An edit box of the player on a page, its changes bound as loaded edit boxes are.
class TypingTest : public testing::TestWithParam<TypingCase> {
 protected:
  TypingTest() {
    // The name OBJName makes the box feed the variable name, which the Windows-1256 test reads
    // back.
    edit.setObjectName("OBJName");
    events.BindPage(page);
    page.show();
    edit.setFocus();
  }

  void Type(const std::vector<Typed>& keys) {
    for (const Typed& key : keys) {
      // Each key goes as Key_unknown with only its text, so any rewriting has to go by the
      // character and modifiers, as a desktop layout would deliver them.
      QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, key.text, key.modifiers);
    }
  }

  QWidget page;
  objects::TKVEdit edit{&page};
  script::Variables values;
  KeyStateTable keys;
  ObjectEvents events{values, keys, [](std::string_view) {}};
  KeyboardLayout layout;
};

std::vector<Typed> Plain(const QString& text) {
  std::vector<Typed> keys;
  for (QChar c : text) keys.push_back({QString(c)});
  return keys;
}

TEST_P(TypingTest, TypesTheLayoutsCharacters) {
  // An empty code leaves the layout unselected, so the desktop's characters pass through.
  if (*GetParam().code) layout.Select(*TypingLayoutFromCode(GetParam().code));
  Type(GetParam().keys);
  EXPECT_EQ(edit.text(), GetParam().expected);
}

// The cases show rewriting both ways: US keys become Persian under 429, Persian letters become US
// keys under 409, Persian typed under 429 stays, Control combinations type nothing, and a blank
// stays a blank.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TypingTest,
    testing::Values(
        TypingCase{"Persian on a US desktop", "429", Plain("sghl"), QString::fromUtf8("سلام")},
        TypingCase{"Persian letters of the Persian-only keys", "429", Plain("m],'c;"),
                   QString::fromUtf8("پچوگزک")},
        TypingCase{"Persian digits", "429", Plain("1390"), QString::fromUtf8("۱۳۹۰")},
        TypingCase{"Persian with Shift",
                   "429",
                   {{"H", Qt::ShiftModifier}, {"C", Qt::ShiftModifier}, {"?", Qt::ShiftModifier}},
                   QString::fromUtf8("آژ؟")},
        TypingCase{"English on a Persian desktop", "409", Plain(QString::fromUtf8("سلام")), "sghl"},
        TypingCase{"Persian typed on a Persian desktop stays", "429",
                   Plain(QString::fromUtf8("سلام")), QString::fromUtf8("سلام")},
        TypingCase{"no layout chosen: the desktop's", "", Plain("sghl"), "sghl"},
        TypingCase{"shortcuts are left alone", "429", {{"a", Qt::ControlModifier}}, ""},
        TypingCase{"a blank is a blank", "429", Plain("s l"), QString::fromUtf8("س م")}));

// The edit box's variable holds the text in Windows-1256, as the engine keeps texts.
TEST_F(TypingTest, TypedTextEntersTheEngineAsWindows1256) {
  layout.Select(TypingLayout::kPersian);
  Type(Plain("sghl"));
  EXPECT_EQ(values.GetStringVar("name"), "\xD3\xE1\xC7\xE3");
}

TEST_F(TypingTest, ReadOnlyBoxesAndOtherWidgetsAreLeftAlone) {
  layout.Select(TypingLayout::kPersian);
  QLineEdit other(&page);
  // A plain QLineEdit on the same page is not rewritten even with Persian selected.
  QTest::sendKeyEvent(QTest::Click, &other, Qt::Key_S, "s", Qt::NoModifier);
  EXPECT_EQ(other.text(), "s");
  edit.setText("x");
  // Read-only, the box keeps its text though keys still arrive.
  edit.setReadOnly(true);
  Type(Plain("s"));
  EXPECT_EQ(edit.text(), "x");
}

}  // namespace
}  // namespace orvessa::app
