/*
 * Implements the timer as one jthread that waits on a condition variable until the delay ends or a
 * stop is requested.
 */
#include "app/quit_timer.h"

namespace orvessa::app {

QuitTimer::QuitTimer(std::chrono::milliseconds delay, std::function<void()> on_time)
    : waiter_([this, delay, on_time = std::move(on_time)](std::stop_token stop) {
        std::unique_lock lock(mutex_);
        // The predicate is always false, so only the timeout or the stop token ends the wait. The
        // token is checked again afterwards, so a destruction during the wait suppresses on_time.
        stopped_.wait_for(lock, stop, delay, [] { return false; });
        lock.unlock();
        if (!stop.stop_requested()) on_time();
      }) {}

}  // namespace orvessa::app
