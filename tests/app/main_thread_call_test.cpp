#include "app/main_thread_call.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <stdexcept>
#include <thread>

namespace orvessa::app {
namespace {

bool OnTheMainThread() {
  return QThread::currentThread() == QCoreApplication::instance()->thread();
}

TEST(OnMainThread, AnotherThreadGetsTheResultOrTheExceptionFromTheMainThread) {
  EXPECT_TRUE(OnMainThread(OnTheMainThread));

  QEventLoop loop;
  bool ran_on_main = false;
  std::string error;
  std::thread worker([&] {
    ran_on_main = OnMainThread(OnTheMainThread);
    try {
      OnMainThread([]() -> int { throw std::runtime_error("thrown on the main thread"); });
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  EXPECT_TRUE(ran_on_main);
  EXPECT_EQ(error, "thrown on the main thread");
}

}  // namespace
}  // namespace orvessa::app
