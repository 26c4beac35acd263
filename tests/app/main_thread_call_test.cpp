#include "app/main_thread_call.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "script/script_error.h"
#include "script/terminate_request.h"
#include "support/wait_until.h"

namespace orvessa::app {
namespace {

bool OnTheMainThread() {
  return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs `work` on `threads` threads of their own while the main thread handles events; returns
// once they have ended.
void OnWorkerThreads(const std::function<void(int)>& work, int threads = 1) {
  std::atomic<int> done{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      work(t);
      ++done;
    });
  }
  EXPECT_TRUE(testing_support::WaitUntil([&] { return done == threads; }));
  for (std::thread& worker : workers) worker.join();
}

class OnMainThreadTest : public testing::Test {
 protected:
  OnMainThreadTest() { SetHandOverTermination(&termination_); }
  ~OnMainThreadTest() override { SetHandOverTermination(nullptr); }

  script::TerminateRequest termination_;
};

TEST_F(OnMainThreadTest, AnotherThreadGetsTheResultOrTheExceptionFromTheMainThread) {
  EXPECT_TRUE(OnMainThread(OnTheMainThread));

  bool ran_on_main = false;
  bool void_call_ran_on_main = false;
  std::string error;
  OnWorkerThreads([&](int) {
    ran_on_main = OnMainThread(OnTheMainThread);
    OnMainThread([&] { void_call_ran_on_main = OnTheMainThread(); });
    try {
      OnMainThread([]() -> int { throw std::runtime_error("thrown on the main thread"); });
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
  });
  EXPECT_TRUE(ran_on_main);
  EXPECT_TRUE(void_call_ran_on_main);
  EXPECT_EQ(error, "thrown on the main thread");
}

TEST_F(OnMainThreadTest, ThreadsHandingOverAtOnceEachGetTheirOwnResult) {
  constexpr int kThreads = 4;
  constexpr int kCalls = 200;
  std::vector<int> wrong(kThreads, 0);
  OnWorkerThreads(
      [&](int t) {
        for (int k = 0; k < kCalls; ++k) {
          const std::string mine = std::to_string(t) + "/" + std::to_string(k);
          if (OnMainThread([&] { return mine + " on main"; }) != mine + " on main") ++wrong[t];
        }
      },
      kThreads);
  EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
}

// The main thread is busy (not handling events) while the caller waits; then the application
// ends: the caller gives up at once and the request never runs afterwards.
TEST_F(OnMainThreadTest, TheEndOfTheApplicationReleasesAWaitingCallerAndDropsItsRequest) {
  std::atomic<bool> asked{false};
  std::atomic<bool> ran{false};
  std::string error;
  std::thread worker([&] {
    try {
      asked = true;
      OnMainThread([&] { ran = true; });
    } catch (const script::ScriptError& e) {
      error = e.what();
    }
  });
  while (!asked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Long enough for the request to be queued; the main thread handles no event meanwhile.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  termination_.Request();
  worker.join();
  QCoreApplication::processEvents();
  EXPECT_EQ(error, "The application is ending");
  EXPECT_FALSE(ran);

  bool later_ran = false;
  std::thread late([&] {
    try {
      OnMainThread([&] { later_ran = true; });
    } catch (const script::ScriptError&) {
    }
  });
  late.join();
  EXPECT_FALSE(later_ran) << "no hand-over runs once the application ends";
}

}  // namespace
}  // namespace orvessa::app
