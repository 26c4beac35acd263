/*
 * Drives DropToPlay with synthetic drag-enter and drop events on a shown widget, and records each
 * path handed to the launch callback. A temporary folder holds a copy of the demo executable, a
 * disc image, a folder standing for a copied disc, a text file and a file that starts with MZ. The
 * cases check which drops are taken and in what order players start.
 */
#include "app/drop_to_play.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <fstream>

#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

namespace fs = std::filesystem;

class DropToPlayTest : public testing::Test {
 protected:
  DropToPlayTest() {
    // The demo executable comes from the build, so one dropped .exe is a real player. setup.exe
    // also starts with MZ but is expected to be refused.
    fs::copy_file(ORVESSA_DEMO_EXE, folder_.path() / "show.exe");
    folder_.Write("disc.ISO", "any bytes: read when it plays");
    folder_.Write("disc/readme.txt", "a copied disc");
    folder_.Write("notes.txt", "not a presentation");
    folder_.Write("setup.exe", "MZ not a presentation either");
    window_.resize(200, 100);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  // Drags the paths (as file URLs, plus the `extra` URLs) over the window and drops them;
  // whether the window took the drag.
  bool DragAndDrop(const std::vector<std::string>& names, const QList<QUrl>& extra = {}) {
    QList<QUrl> urls = extra;
    for (const auto& name : names) {
      urls.push_back(QUrl::fromLocalFile(QString::fromStdString((folder_.path() / name).string())));
    }
    QMimeData data;
    data.setUrls(urls);
    const QPoint middle(100, 50);
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &enter);
    // When the drag-enter is refused, no drop is sent. Returning false then reports that the
    // window turned the drag down.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &drop);
    EXPECT_TRUE(drop.isAccepted());
    return true;
  }

  services::TempFolder folder_;
  std::vector<fs::path> launched_;
  QWidget window_;
  // drops_ is declared after launched_, so launched_ already exists when the callback is stored
  // and is destroyed after drops_.
  DropToPlay drops_{[this](const fs::path& file) { launched_.push_back(file); }};
};

TEST_F(DropToPlayTest, EachPlayableDropStartsAPlayerOfItsOwn) {
  const struct {
    std::vector<std::string> dropped;
    std::vector<std::string> started;
  } cases[] = {
      {{"show.exe"}, {"show.exe"}},
      {{"disc.ISO"}, {"disc.ISO"}},
      {{"disc"}, {"disc"}},
      {{"notes.txt", "show.exe", "setup.exe", "disc"}, {"show.exe", "disc"}},
  };
  // launched_ is cleared for each case, so each expected list covers only that case's drop.
  for (const auto& test : cases) {
    launched_.clear();
    EXPECT_TRUE(DragAndDrop(test.dropped)) << testing::PrintToString(test.dropped);
    std::vector<fs::path> expected;
    for (const auto& name : test.started) expected.push_back(folder_.path() / name);
    EXPECT_EQ(launched_, expected) << testing::PrintToString(test.dropped);
  }
}

TEST_F(DropToPlayTest, OtherDropsAreRefused) {
  const struct {
    std::vector<std::string> dropped;
    QList<QUrl> extra;
  } cases[] = {
      {{"notes.txt"}, {}},
      {{"setup.exe"}, {}},
      {{"missing.exe"}, {}},
      {{}, {QUrl("https://example.org/show.exe")}},
  };
  for (const auto& test : cases) {
    EXPECT_FALSE(DragAndDrop(test.dropped, test.extra)) << testing::PrintToString(test.dropped);
  }
  // Across all the refused drops, including a web URL and a missing file, nothing was launched.
  EXPECT_TRUE(launched_.empty());
}

// The widget is made after the fixture. It starts with drops off and takes them once it is shown.
TEST_F(DropToPlayTest, WindowsTakeDropsOnceShown) {
  QWidget later;
  EXPECT_FALSE(later.acceptDrops());
  later.show();
  EXPECT_TRUE(later.acceptDrops());
}

}  // namespace
}  // namespace orvessa::app
