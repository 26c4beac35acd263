#include "services/debug_log.h"

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <set>
#include <string>

#include "text/one_line.h"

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

// Besides the C0 controls, the C1 ones (U+0080..U+009F, "\xC2\x80".."\xC2\x9F" in UTF-8), which
// some terminals obey as well; host file names can hold them.
std::string OneLineUtf8(std::string_view utf8) {
  const std::string line = text::OneLineText(utf8);
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0;
    if (static_cast<unsigned char>(line[i]) == 0xC2 && next >= 0x80 && next <= 0x9F) {
      out += text::ByteEscape(0xC2) + text::ByteEscape(next);
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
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
  std::cerr << '[' << channel << "] " << OneLineUtf8(utf8_text) << '\n';
}

}  // namespace orvessa::services
