#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "app/message_boxes.h"

namespace orvessa::script {
struct Runtime;
}

namespace orvessa::app {

// Runs the presentation's scripts on the main thread and is the application's error handling:
// an error that escapes a script sets "_error" and then shows the "Orvessa Exception" box or runs
// the project's error script.
class ScriptRunner {
 public:
  ScriptRunner(script::Runtime& runtime, MessageBoxes& boxes);

  void SetErrorScript(std::string error_script) { error_script_ = std::move(error_script); }

  // Runs `script` for the page window `page`; an error goes to HandleException.
  void Run(int page, std::string_view script);
  // The same, but an error is dropped.
  void RunQuietly(int page, std::string_view script);
  void HandleException(std::string_view message);

  // Once shutdown begins no script runs any more.
  void Stop() { stopped_ = true; }
  bool Stopped() const { return stopped_; }

  // 2 once an error box would have been shown to nobody (offscreen), else 0.
  int ExitCode() const { return unseen_error_ ? 2 : 0; }

 private:
  script::Runtime& runtime_;
  MessageBoxes& boxes_;
  std::string error_script_;
  std::atomic<bool> stopped_ = false;
  bool unseen_error_ = false;
};

}  // namespace orvessa::app
