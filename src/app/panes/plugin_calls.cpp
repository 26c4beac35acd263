#include "app/panes/plugin_calls.h"

#include <algorithm>
#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iterator>

#include "objects/kv_plugin.h"

namespace orvessa::app::panes {
namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

thread_local sigjmp_buf* fault_return = nullptr;

// The faulting library's frames are left behind; the caller decides whether the run goes on.
// A fault of another thread meanwhile is no library's: it ends the process as usual.
void ReturnFromFault(int signal) {
  if (fault_return == nullptr) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  siglongjmp(*fault_return, signal);
}

// Kept apart from the jump buffer's frame so that nothing there lives across the jump.
[[gnu::noinline]] std::optional<std::string> CallCatching(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    return std::string("exception: ") + error.what();
  } catch (...) {
    return std::string("unknown exception");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CallGuarded(const std::function<void()>& call) {
  struct sigaction on_fault = {};
  on_fault.sa_handler = ReturnFromFault;
  sigemptyset(&on_fault.sa_mask);
  on_fault.sa_flags = SA_NODEFER;
  struct sigaction previous[std::size(kFaultSignals)];
  for (std::size_t i = 0; i < std::size(kFaultSignals); ++i) {
    sigaction(kFaultSignals[i], &on_fault, &previous[i]);
  }
  sigjmp_buf jump;
  sigjmp_buf* const outer = fault_return;
  fault_return = &jump;
  std::optional<std::string> failure;
  if (const int signal = sigsetjmp(jump, 1); signal != 0) {
    failure = std::string("signal: ") + strsignal(signal);
  } else {
    failure = CallCatching(call);
  }
  fault_return = outer;
  for (std::size_t i = 0; i < std::size(kFaultSignals); ++i) {
    sigaction(kFaultSignals[i], &previous[i], nullptr);
  }
  return failure;
}

std::optional<std::string> DrawWithPixels(objects::TKVMPlugin& pane, OrvessaDraw draw) {
  QImage pixels(pane.size(), QImage::Format_ARGB32);
  pixels.fill(Qt::transparent);
  for (int y = 0; y < std::min(pixels.height(), pane.Picture.height()); ++y) {
    const int width = std::min(pixels.width(), pane.Picture.width());
    std::memcpy(pixels.scanLine(y), pane.Picture.constScanLine(y), width * sizeof(std::uint32_t));
  }
  OrvessaDeviceContext context{reinterpret_cast<std::uint32_t*>(pixels.bits()), pixels.width(),
                               pixels.height(), static_cast<int>(pixels.bytesPerLine())};
  const auto failure = CallGuarded([&] { draw(&context, 0, 0, context.width, context.height); });
  if (failure) return failure;
  pane.Picture = std::move(pixels);
  pane.update();
  return std::nullopt;
}

}  // namespace orvessa::app::panes
