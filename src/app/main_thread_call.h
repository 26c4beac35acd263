#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace orvessa::script {
class TerminateRequest;
}

namespace orvessa::app {

// The application's wish to end, which lets a thread waiting for the main thread give up; the
// main thread runs no hand-over once it is made. The player sets it for its lifetime.
void SetHandOverTermination(script::TerminateRequest* termination);

// Whether the caller is the main thread (or there is no application object).
bool IsMainThread();

// Queues `run` for the main thread and waits until it ran there; false, with `run` never to
// run, when the application ends first. `run` must not throw.
bool HandOverToMainThread(std::function<void()> run);

// Queues `run` for the main thread and returns at once; it runs even once the application ends.
void PostToMainThread(std::function<void()> run);

// The caller's side of a hand-over that the end of the application cut short.
[[noreturn]] void ThrowApplicationEnding();

// Runs `call` on the main thread and gives back its result or its exception: widgets may only be
// touched there, and script threads ask the host too. The caller waits.
template <class Call>
auto OnMainThread(Call&& call) -> std::invoke_result_t<Call&> {
  using Result = std::invoke_result_t<Call&>;
  if (IsMainThread()) return call();

  std::exception_ptr error;
  std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> result{};
  const bool ran = HandOverToMainThread([&] {
    try {
      if constexpr (std::is_void_v<Result>) {
        call();
      } else {
        result.emplace(call());
      }
    } catch (...) {
      error = std::current_exception();
    }
  });
  if (!ran) ThrowApplicationEnding();
  if (error) std::rethrow_exception(error);
  if constexpr (!std::is_void_v<Result>) return std::move(*result);
}

}  // namespace orvessa::app
