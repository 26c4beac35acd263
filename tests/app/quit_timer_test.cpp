#include "app/quit_timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace orvessa::app {
namespace {

using std::chrono::milliseconds;

TEST(QuitTimer, CallsOnceItsTimeHasPassed) {
  std::promise<void> called;
  const QuitTimer timer(milliseconds(10), [&called] { called.set_value(); });
  EXPECT_EQ(called.get_future().wait_for(milliseconds(10000)), std::future_status::ready);
}

// A run that ended otherwise must neither wait for the timer nor be called by it.
TEST(QuitTimer, DestroyedEarlyItStopsAtOnceWithoutCalling) {
  std::atomic<bool> called = false;
  auto ended = std::async(std::launch::async, [&called] {
    const QuitTimer timer(milliseconds(600000), [&called] { called = true; });
  });
  EXPECT_EQ(ended.wait_for(milliseconds(10000)), std::future_status::ready);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace orvessa::app
