/*
 * Checks the guarded calls into plugin code. CallGuarded runs a function and turns a normal return
 * into no value, and an exception or a fault signal into a text. DrawWithPixels gives a draw
 * function a pixel buffer built from the pane and then takes back what it drew. The signal test
 * installs its own SIGSEGV handler first and checks it is still in place afterwards, so nested
 * guarded calls must restore what they replaced.
 */
#include "app/panes/plugin_calls.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include "objects/kv_plugin.h"

namespace orvessa::app::panes {
namespace {

// The signal cases raise the signal in-process, so a guard that does not catch them ends the test
// binary.
TEST(PluginCallsTest, AFailureOfTheCallIsToldAndAReturnIsNot) {
  struct Case {
    const char* why;
    void (*call)();
    std::optional<std::string> failure;
  } cases[] = {
      {"returns", [] {}, std::nullopt},
      {"standard exception", [] { throw std::runtime_error("boom"); }, "exception: boom"},
      {"other exception", [] { throw 3; }, "unknown exception"},
      {"segmentation fault", [] { std::raise(SIGSEGV); }, "signal: Segmentation fault"},
      {"bus error", [] { std::raise(SIGBUS); }, "signal: Bus error"},
      {"arithmetic fault", [] { std::raise(SIGFPE); }, "signal: Floating point exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(CallGuarded(c.call), c.failure);
  }
}

// Does nothing; it only has to be a handler that can be recognised afterwards.
void MarkFault(int) {}

TEST(PluginCallsTest, TheHandlersBeforeTheCallAreBackAfterItAndNestedCallsReturnToTheirOwn) {
  struct sigaction mine = {};
  mine.sa_handler = MarkFault;
  struct sigaction before = {};
  // The previous handler goes into `before` so it can be restored at the end.
  sigaction(SIGSEGV, &mine, &before);

  std::optional<std::string> inner;
  // The inner call catches its SIGSEGV, and the outer guard must still be in force for the SIGFPE
  // raised after it.
  const auto outer = CallGuarded([&] {
    inner = CallGuarded([] { std::raise(SIGSEGV); });
    std::raise(SIGFPE);
  });
  EXPECT_EQ(inner, "signal: Segmentation fault");
  EXPECT_EQ(outer, "signal: Floating point exception");

  struct sigaction after = {};
  // Putting `before` back also reads the current handler into `after`, which must be MarkFault
  // again.
  sigaction(SIGSEGV, &before, &after);
  EXPECT_EQ(after.sa_handler, MarkFault);
}

// Global because a plain function pointer has no captures through which to report what it saw.
struct SeenByDraw {
  int width = 0, height = 0, stride = 0;
  std::uint32_t top_left = 0, outside_old_picture = 0;
};
SeenByDraw seen;

// With a width of 6, pixel index width − 1 lies in the first row but outside the old 3-pixel-wide
// picture. The write at index 1 lands inside it.
void DrawOneGreenPixel(OrvessaDeviceContext* context, int, int, int, int) {
  seen = {context->width, context->height, context->stride, context->pixels[0],
          context->pixels[context->width - 1]};
  context->pixels[1] = 0xFF00FF00u;
}

TEST(PluginCallsTest, DrawingHandsOverThePaneWithWhatItShowedAndShowsWhatTheLibraryLeft) {
  objects::TKVMPlugin pane;
  pane.resize(6, 4);
  pane.Picture = QImage(3, 2, QImage::Format_ARGB32);
  pane.Picture.fill(0xFFFF0000u);

  // The pane is 6×4 but its old picture only 3×2 red. The buffer takes the pane's size, the old
  // pixels appear where they were and zero elsewhere. Afterwards the picture is the buffer with
  // the drawn green pixel.
  EXPECT_EQ(DrawWithPixels(pane, DrawOneGreenPixel), std::nullopt);
  EXPECT_EQ(seen.width, 6);
  EXPECT_EQ(seen.height, 4);
  // At least 6 pixels of 4 bytes per row.
  EXPECT_GE(seen.stride, 6 * 4);
  EXPECT_EQ(seen.top_left, 0xFFFF0000u);
  EXPECT_EQ(seen.outside_old_picture, 0u);
  EXPECT_EQ(pane.Picture.size(), QSize(6, 4));
  EXPECT_EQ(pane.Picture.pixel(1, 0), 0xFF00FF00u);
  EXPECT_EQ(pane.Picture.pixel(2, 1), 0xFFFF0000u);
}

}  // namespace
}  // namespace orvessa::app::panes
