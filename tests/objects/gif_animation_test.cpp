#include "objects/gif_animation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "picture_bytes.h"

namespace orvessa::objects {
namespace {

struct LoopCase {
  const char* name;
  int netscape_loops;  // -1: the file says nothing, 0: the file loops for ever
  bool loop_forever;
};

class GifLoopTest : public ::testing::TestWithParam<LoopCase> {};

// The loop switch overrides the file's own loop count both ways.
INSTANTIATE_TEST_SUITE_P(Loops, GifLoopTest,
                         ::testing::Values(LoopCase{"OnceFileSilent", -1, false},
                                           LoopCase{"OnceFileForEver", 0, false},
                                           LoopCase{"ForEverFileSilent", -1, true},
                                           LoopCase{"ForEverFileOnce", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(GifLoopTest, FollowsTheLoopSwitch) {
  const LoopCase& c = GetParam();
  const Picture picture =
      LoadPicture(testing::MakeGif(2, 2, {Qt::red, Qt::green, Qt::blue}, c.netscape_loops));
  ASSERT_TRUE(picture.IsAnimated());
  QObject owner;
  QMovie* movie = StartGifAnimation(picture, c.loop_forever, &owner);
  // Counts the frames after the first, which the movie shows as it starts.
  int frames_shown = 0;
  QObject::connect(movie, &QMovie::frameChanged, [&frames_shown] { ++frames_shown; });

  // Three passes of three 20 ms frames, with room to spare.
  QElapsedTimer clock;
  clock.start();
  auto done = [&] {
    return c.loop_forever ? frames_shown >= 9 : movie->state() == QMovie::NotRunning;
  };
  while (clock.elapsed() < 400 && !done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  if (c.loop_forever) {
    EXPECT_GE(frames_shown, 9);
    EXPECT_EQ(movie->state(), QMovie::Running);
  } else {
    EXPECT_EQ(frames_shown, 2);
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
    EXPECT_EQ(movie->currentImage().pixel(0, 0), qRgb(0, 0, 255));
  }
}

}  // namespace
}  // namespace orvessa::objects
