#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "objects/media_graph.h"

class QEventLoop;

namespace orvessa::script {
class TerminateRequest;
}

namespace orvessa::app {

// A media-control request that the device refuses, such as a position past the end.
class MciError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One open alias: its graph, where a "play ... to" ends, and the scripts waiting for its run.
// As with the legacy devices, stopping keeps the position; only seeking rewinds.
class MciDevice : public QObject {
 public:
  // Throws objects::MediaError naming `shown_name` when the file cannot be played.
  MciDevice(const std::filesystem::path& file, const std::string& shown_name);
  // Wakes the scripts waiting for it.
  ~MciDevice() override;

  // From `from_ms` (else where it is) to `to_ms` (else the end). Throws MciError for a
  // position past the end or an end before the start.
  void Play(std::optional<std::int64_t> from_ms, std::optional<std::int64_t> to_ms);
  void Pause();
  // Goes on after a pause, towards the same end.
  void Resume();
  void Stop();
  void SeekToStart();

  // Runs the event loop until the run ends (its end reached, or stopped, paused, replaced or
  // closed), unless the application is ending.
  void WaitForRunEnd(const script::TerminateRequest& termination);

  bool Running() const { return running_; }

 private:
  void ArmStopTimer(std::int64_t position_ms);
  void StopTimerFired();
  void EndRun();

  objects::MediaGraph graph_;
  QTimer stop_timer_;
  std::optional<std::int64_t> stop_ms_;
  bool running_ = false;
  std::vector<QEventLoop*> waiters_;
};

}  // namespace orvessa::app
