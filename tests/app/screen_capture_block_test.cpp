/*
 * Checks ScreenCaptureBlock, which empties the clipboard while Print Screen is held if a page has
 * SetNoSnap on. Key feeds press and release events straight to the block's eventFilter with the
 * page as the watched object. ClearedSoon runs the event loop until the clipboard empties or a
 * second passes. Clearing happens on the press, keeps happening while the key is down and stops on
 * release.
 */
#include "app/screen_capture_block.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QKeyEvent>

#include "app/tkv_form.h"
#include "no_page_events.h"

namespace orvessa::app {
namespace {

class ScreenCaptureBlockTest : public testing::Test {
 protected:
  void Key(QEvent::Type type, int key = Qt::Key_Print) {
    QKeyEvent event(type, key, Qt::NoModifier);
    // Calls the filter directly, so nothing else in the application sees or handles the key.
    block_.eventFilter(&page_, &event);
  }
  static QString Clipboard() { return QApplication::clipboard()->text(); }
  static void PutOnClipboard() { QApplication::clipboard()->setText("picture"); }

  // Runs the event loop until the clipboard is empty, at most a second.
  static bool ClearedSoon() {
    const QDeadlineTimer deadline(1000);
    while (!Clipboard().isEmpty() && !deadline.hasExpired()) QApplication::processEvents();
    return Clipboard().isEmpty();
  }

  NoPageEvents events_;
  // Page 1 with event callbacks that do nothing, enough for SetNoSnap to take effect.
  TKVForm page_{1, events_};
  ScreenCaptureBlock block_;
};

TEST_F(ScreenCaptureBlockTest, PrintScreenEmptiesTheClipboardWhileItIsDown) {
  page_.SetNoSnap(true);
  PutOnClipboard();
  Key(QEvent::KeyPress);
  EXPECT_TRUE(Clipboard().isEmpty());
  // A picture put there while the key is still down goes too.
  PutOnClipboard();
  EXPECT_TRUE(ClearedSoon());
  Key(QEvent::KeyRelease);
  // After the release a new picture must survive an event pass.
  PutOnClipboard();
  QApplication::processEvents();
  EXPECT_EQ(Clipboard(), "picture");
}

TEST_F(ScreenCaptureBlockTest, WithoutABlockingPageOrForOtherKeysTheClipboardStays) {
  struct Case {
    const char* why;
    bool no_snap;
    int key;
  } cases[] = {
      {"no page blocks", false, Qt::Key_Print},
      {"another key", true, Qt::Key_P},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    page_.SetNoSnap(c.no_snap);
    PutOnClipboard();
    Key(QEvent::KeyPress, c.key);
    QApplication::processEvents();
    EXPECT_EQ(Clipboard(), "picture");
    // Released each pass so the next case starts with no key down.
    Key(QEvent::KeyRelease, c.key);
  }
}

}  // namespace
}  // namespace orvessa::app
