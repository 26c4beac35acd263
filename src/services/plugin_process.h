#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "services/plugin_wire.h"
#include "services/unique_fd.h"

namespace orvessa::services {

// How long a call into a plug-in library may take before its helper is killed:
// ORVESSA_PLUGIN_TIMEOUT_MS when set to a positive number, else 3 s.
std::chrono::milliseconds PluginCallTimeLimit();

struct PluginCallResult {
  enum class Status {
    kReturned,
    kMissing,    // no such export, or the helper ended before the call
    kFailed,     // the library threw; the helper goes on
    kEnded,      // the helper crashed, exited or hung during the call, and is gone
    kAbandoned,  // the run is ending: the call was given up and the helper killed
  };
  Status status = Status::kMissing;
  std::int64_t number = 0;
  std::string text;  // GetFile's text, or what went wrong
};

// A plug-in library loaded by a helper process of its own (`helper` is its executable), so that
// whatever the library does to its process leaves the player standing. The helper gets the
// library's path, ends with the player, and is killed when a call takes longer than
// `time_limit` or when `run_ending` turns true during one. Not thread-safe.
class PluginProcess {
 public:
  // A started helper that loaded the library, or nothing and why.
  struct Start {
    std::unique_ptr<PluginProcess> process;
    std::string error;
  };
  static Start Launch(const std::string& helper, const std::filesystem::path& library,
                      std::chrono::milliseconds time_limit, std::function<bool()> run_ending);

  // Closing the socket lets the helper end on its own; it is killed if it does not, soon.
  ~PluginProcess();
  PluginProcess(const PluginProcess&) = delete;
  PluginProcess& operator=(const PluginProcess&) = delete;

  bool Alive() const { return pid_ > 0; }
  // Called once when the helper has gone, after its line on the loader channel.
  void SetOnEnd(std::function<void()> on_end) { on_end_ = std::move(on_end); }

  PluginCallResult Call(const plugin_wire::Request& request);

  // The buffer a kDrawPixels call of that size draws in: width * height pixels, rows packed.
  // Its contents last until the next call of Pixels.
  std::span<std::uint32_t> Pixels(int width, int height);

 private:
  PluginProcess(pid_t pid, UniqueFd socket, UniqueFd pixels, std::string library,
                std::chrono::milliseconds time_limit, std::function<bool()> run_ending);

  // Sends `request` (none: only the reply) and takes its reply; nothing when the helper is
  // gone, did not answer in time or the run is ending.
  std::optional<plugin_wire::Reply> Exchange(std::string_view request);
  bool WaitReady(int fd, short events);
  // Kills and reaps the helper; why it is gone.
  std::string Stop();

  pid_t pid_;
  UniqueFd socket_;
  UniqueFd pixels_fd_;
  std::string library_;  // for the debug lines
  std::chrono::milliseconds time_limit_;
  std::function<bool()> run_ending_;
  std::function<void()> on_end_;

  std::chrono::steady_clock::time_point deadline_;
  bool abandoned_ = false;
  bool timed_out_ = false;

  void* mapping_ = nullptr;
  std::size_t mapped_bytes_ = 0;
};

}  // namespace orvessa::services
