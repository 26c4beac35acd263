#include "services/debug_log.h"

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <set>
#include <string>

namespace orvessa::services {
namespace {

struct Channels {
  std::mutex mutex;
  std::set<std::string, std::less<>> enabled;
  bool all = false;

  Channels() {
    if (const char* env = std::getenv("ORVESSA_DEBUG")) Add(env);
  }

  void Add(std::string_view list) {
    while (!list.empty()) {
      const auto comma = list.find(',');
      const std::string_view name = list.substr(0, comma);
      if (name == "all") all = true;
      if (!name.empty()) enabled.emplace(name);
      if (comma == std::string_view::npos) break;
      list.remove_prefix(comma + 1);
    }
  }
};

Channels& State() {
  static Channels channels;
  return channels;
}

}  // namespace

void EnableDebugChannels(std::string_view comma_separated) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.Add(comma_separated);
}

bool DebugEnabled(std::string_view channel) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.all || state.enabled.contains(channel);
}

void DebugLine(std::string_view channel, std::string_view utf8_text) {
  if (!DebugEnabled(channel)) return;
  static std::mutex output;
  std::lock_guard lock(output);
  std::cerr << '[' << channel << "] " << utf8_text << '\n';
}

}  // namespace orvessa::services
