#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <exception>
#include <optional>
#include <type_traits>

namespace orvessa::app {

// Runs `call` on the main thread and gives back its result or its exception: widgets may only be
// touched there, and script threads ask the host too. The caller waits, as a script thread's
// synchronous hand-over does.
template <class Call>
auto OnMainThread(Call&& call) -> std::invoke_result_t<Call&> {
  using Result = std::invoke_result_t<Call&>;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) return call();

  std::exception_ptr error;
  std::optional<Result> result;
  QMetaObject::invokeMethod(
      app,
      [&] {
        try {
          result.emplace(call());
        } catch (...) {
          error = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (error) std::rethrow_exception(error);
  return std::move(*result);
}

}  // namespace orvessa::app
