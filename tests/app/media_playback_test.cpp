/*
 * Tests media playback of video and sound objects on a page: switching a video to full screen and
 * back, painting decoded frames into the video widget, and closing media files on StopAll. Each
 * video object gets a MediaGraph sibling that feeds the video's sink. Helpers look for open
 * descriptors under /proc/self/fd and for the visible full-screen window among the top-level
 * widgets.
 */
#include "app/media/media_playback.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "media_fixtures/media_fixtures.h"
#include "objects/kv_sound.h"
#include "objects/kv_video.h"
#include "script/test_drives.h"
#include "script/values.h"
#include "support/wait_until.h"

namespace orvessa::app {
namespace {

using testing_support::WaitUntil;

using objects::TKVSound, objects::TKVVideo;

// Whether any descriptor of this process is open on the file.
bool FileIsOpen(const std::filesystem::path& file) {
  // Each descriptor is a symlink to what it has open; a read that fails gives an empty path, which
  // matches no file.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error) == file) return true;
  }
  return false;
}

QWidget* FullScreenWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "FullScreenVideo" && window->isVisible()) return window;
  }
  return nullptr;
}

class MediaPlaybackTest : public testing::Test {
 protected:
  // media_ is built before page_ and destroyed after it, so the page and its objects go first.
  MediaPlaybackTest() : media_(drives_.paths(), values_, {[](std::string_view) {}, [](auto) {}}) {
    page_.resize(300, 200);
  }

  TKVVideo& AddVideo(const char* name, QRect bounds) {
    auto* video = new TKVVideo(&page_);
    video->setObjectName(name);
    video->setGeometry(bounds);
    auto* graph = new objects::MediaGraph(&page_);
    // The graph's name swaps OBJ for FIL, so OBJv gets FILv; both it and the video are children of
    // page_, which owns them.
    graph->setObjectName(QString(name).replace("OBJ", "FIL"));
    // The sink is fetched each time the graph asks for it, not at this point.
    graph->SetVideoSink([video] { return &video->Sink(); });
    video->FilterGraph = graph;
    return *video;
  }

  script::TestDrives drives_;
  script::Variables values_;
  MediaPlayback media_;
  QWidget page_;
};

TEST_F(MediaPlaybackTest, FullScreenFillsThePageAndComesBackOnRequestOrEscape) {
  const QRect bounds(10, 20, 80, 60);
  TKVVideo& video = AddVideo("OBJv", bounds);
  TKVVideo& other = AddVideo("OBJw", QRect(100, 20, 40, 30));
  page_.show();
  const std::function<void()> leave_by[] = {
      [&] { media_.SetFullScreen(video, false); },
      [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&page_, &escape);
      },
  };
  for (const auto& leave : leave_by) {
    media_.SetFullScreen(video, true);
    EXPECT_EQ(video.geometry(), page_.rect());
    // Going full screen keeps the earlier bounds in the Temp fields for the way back.
    EXPECT_EQ(QRect(video.TempLeft, video.TempTop, video.TempWidth, video.TempHeight), bounds);
    ASSERT_NE(FullScreenWindow(), nullptr);
    EXPECT_EQ(FullScreenWindow()->geometry(), page_.screen()->geometry());
    // Only one video at a time.
    media_.SetFullScreen(other, true);
    EXPECT_EQ(other.geometry(), QRect(100, 20, 40, 30));

    leave();
    EXPECT_EQ(video.geometry(), bounds);
    EXPECT_EQ(FullScreenWindow(), nullptr);
  }
  // The second video may go full screen now.
  media_.SetFullScreen(other, true);
  EXPECT_EQ(other.geometry(), page_.rect());
  media_.SetFullScreen(other, false);
}

TEST_F(MediaPlaybackTest, VideoFramesArePaintedOffscreenAndStopBlanksAndHides) {
  drives_.WriteOnD("clip.avi", media_fixtures::RawAvi(32, 24, 20, 10));
  TKVVideo& video = AddVideo("OBJv", QRect(0, 0, 64, 48));
  video.Path = "D:\\clip.avi";
  media_.BindPage(page_);
  page_.show();
  media_.Play(video);
  // Some frame of the clip shows in a grab of the window.
  const auto shows_a_frame = [&video] {
    // Samples the centre of the 64x48 video and accepts it when its summed channel difference from
    // any of the colours for k from 0 to 19 is below 24.
    const QColor centre = video.grab().toImage().pixelColor(32, 24);
    for (int k = 0; k < 20; ++k) {
      const media_fixtures::Rgb expected = media_fixtures::RawAviFrameColor(k);
      if (std::abs(centre.red() - expected.red) + std::abs(centre.green() - expected.green) +
              std::abs(centre.blue() - expected.blue) <
          24) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(WaitUntil(shows_a_frame));
  EXPECT_EQ(MediaPlayback::StateCode(video), 1);
  media_.Stop(video);
  EXPECT_FALSE(video.isVisible());
  EXPECT_EQ(MediaPlayback::StateCode(video), 0);
  // After Stop the widget is hidden and paints black at that point rather than the last frame.
  EXPECT_EQ(video.grab().toImage().pixelColor(32, 24), QColor(Qt::black));
}

TEST_F(MediaPlaybackTest, StopAllLeavesNoMediaFileOpen) {
  drives_.WriteOnD("tone.wav", media_fixtures::PcmWav(3000));
  const std::filesystem::path file = drives_.paths().ToHost("D:\\tone.wav");
  auto* sound = new TKVSound(&page_);
  sound->setObjectName("OBJs");
  sound->FileName = "D:\\tone.wav";
  media_.BindPage(page_);
  page_.show();
  media_.Play(*sound);
  // Waiting for a position past 0 makes sure the file was opened before the check.
  ASSERT_TRUE(WaitUntil([&] { return sound->PositionMs() > 0; }));
  ASSERT_TRUE(FileIsOpen(file));
  media_.StopAll();
  EXPECT_FALSE(FileIsOpen(file));
}

}  // namespace
}  // namespace orvessa::app
