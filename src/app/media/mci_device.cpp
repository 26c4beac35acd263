#include "app/media/mci_device.h"

#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <limits>

#include "script/terminate_request.h"

namespace orvessa::app {
namespace {

constexpr std::int64_t kHundredNsPerMs = 10000;

}  // namespace

MciDevice::MciDevice(const std::filesystem::path& file, const std::string& shown_name) {
  stop_timer_.setSingleShot(true);
  stop_timer_.setTimerType(Qt::PreciseTimer);
  connect(&stop_timer_, &QTimer::timeout, this, [this] { StopTimerFired(); });
  graph_.OnComplete = [this] { EndRun(); };
  graph_.RenderFile(file, shown_name);
}

MciDevice::~MciDevice() {
  graph_.OnComplete = nullptr;
  EndRun();
}

void MciDevice::Play(std::optional<std::int64_t> from_ms, std::optional<std::int64_t> to_ms) {
  const std::int64_t duration = graph_.DurationMs();
  const std::int64_t start = from_ms.value_or(graph_.PositionMs());
  if ((from_ms && *from_ms > duration) || (to_ms && *to_ms > duration)) {
    throw MciError("the position is past the end (" + std::to_string(duration) + " ms)");
  }
  if (to_ms && *to_ms < start) throw MciError("the end of the play is before its start");
  // A new run takes the place of the one going on, and its waiters go on.
  EndRun();
  if (from_ms) graph_.Seek(*from_ms * kHundredNsPerMs);
  stop_ms_ = to_ms;
  graph_.Play();
  // A graph at its end stays there and reports no second end.
  running_ = duration == 0 || start < duration;
  if (running_) ArmStopTimer(start);
}

void MciDevice::Pause() {
  if (!running_) return;
  graph_.Pause();
  EndRun();
}

void MciDevice::Resume() {
  if (graph_.GetState() != objects::MediaGraph::State::kPaused) return;
  graph_.Play();
  running_ = true;
  ArmStopTimer(graph_.PositionMs());
}

void MciDevice::Stop() {
  Pause();
  stop_ms_.reset();
}

void MciDevice::SeekToStart() {
  Stop();
  graph_.Seek(0);
}

void MciDevice::WaitForRunEnd(const script::TerminateRequest& termination) {
  if (!running_ || termination.Requested()) return;
  QEventLoop loop;
  const QPointer<MciDevice> alive(this);
  waiters_.push_back(&loop);
  loop.exec();
  // Closing the alias may have deleted the device meanwhile.
  if (alive) std::erase(waiters_, &loop);
}

void MciDevice::ArmStopTimer(std::int64_t position_ms) {
  if (!stop_ms_) return;
  const std::int64_t left = *stop_ms_ - position_ms;
  if (left <= 0) {
    graph_.Pause();
    stop_ms_.reset();
    EndRun();
    return;
  }
  stop_timer_.start(
      static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max())));
}

// The clock may lag behind the timer, as at the start of a run; then it looks again later.
void MciDevice::StopTimerFired() {
  if (running_) ArmStopTimer(graph_.PositionMs());
}

void MciDevice::EndRun() {
  running_ = false;
  stop_timer_.stop();
  for (QEventLoop* loop : waiters_) loop->quit();
}

}  // namespace orvessa::app
