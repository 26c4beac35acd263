/*
 * Keeps the on/off state of the named diagnostic channels as one bit each in a single atomic word,
 * and writes enabled lines to stderr. The word is seeded from ORVESSA_DEBUG on its first use, and
 * EnableDebugChannels can only add bits to it later. DebugLine checks the bit first, then formats
 * and writes under a mutex. Text is first made single-line by text::OneLineText, and then any C1
 * control is escaped byte by byte.
 */
#include "services/debug_log.h"

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

#include "text/one_line.h"

namespace orvessa::services {
namespace {

// NameOf and both parsers search this table, so its order does not have to follow the enum.
constexpr DebugChannelInfo kChannels[] = {
    {DebugChannel::kLoader, "loader",
     "loading a presentation, extraction, fonts, cursors, shutdown"},
    {DebugChannel::kScript, "script", "script commands and object operations; STUB: lines"},
    {DebugChannel::kEvents, "events", "page and object events, the first painted page"},
    {DebugChannel::kMedia, "media", "sound and video objects"},
    {DebugChannel::kWeb, "web", "browser panes: what their pages may not reach"},
};

// kLoader gives bit 0 and kWeb gives bit 4, so every enum value must stay below the bit width of
// unsigned.
unsigned Bit(DebugChannel channel) {
  return 1u << static_cast<unsigned>(channel);
}

// One bit per channel: looking a channel up on every line must cost nothing when it is off.
std::atomic<unsigned>& Enabled() {
  // Runs once, at the first call of Enabled. For example, "loader,,media" sets bits 0 and 3. Empty
  // and unknown names are skipped silently here.
  static std::atomic<unsigned> enabled = [] {
    const char* env = std::getenv("ORVESSA_DEBUG");
    unsigned bits = 0;
    if (env) {
      std::string_view list(env);
      while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        for (const DebugChannelInfo& info : kChannels) {
          if (name == "all" || name == info.name) bits |= Bit(info.channel);
        }
        // With no comma left, the name just handled was the last one.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
      }
    }
    return bits;
  }();
  return enabled;
}

// Besides the C0 controls, the C1 ones (U+0080..U+009F, "\xC2\x80".."\xC2\x9F" in UTF-8), which
// some terminals obey as well; host file names can hold them.
std::string OneLineUtf8(std::string_view utf8) {
  const std::string line = text::OneLineText(utf8);
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Past the end this is 0, so a lone 0xC2 at the end is copied as it stands.
    const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0;
    // For example, "\xC2\x85" becomes ByteEscape(0xC2) followed by ByteEscape(0x85), and both
    // bytes are consumed.
    if (static_cast<unsigned char>(line[i]) == 0xC2 && next >= 0x80 && next <= 0x9F) {
      out += text::ByteEscape(0xC2) + text::ByteEscape(next);
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

std::string_view NameOf(DebugChannel channel) {
  for (const DebugChannelInfo& info : kChannels) {
    if (info.channel == channel) return info.name;
  }
  // Reached only for a channel missing from kChannels.
  return "?";
}

}  // namespace

std::span<const DebugChannelInfo> DebugChannels() {
  return kChannels;
}

std::vector<std::string> EnableDebugChannels(std::string_view comma_separated) {
  std::vector<std::string> unknown;
  unsigned bits = 0;
  while (!comma_separated.empty()) {
    const auto comma = comma_separated.find(',');
    const std::string_view name = comma_separated.substr(0, comma);
    // An empty name, as in "a,,b" or after a trailing comma, is not reported as unknown.
    bool known = name.empty() || name == "all";
    for (const DebugChannelInfo& info : kChannels) {
      if (name == "all" || name == info.name) {
        bits |= Bit(info.channel);
        known = true;
      }
    }
    if (!known) unknown.emplace_back(name);
    if (comma == std::string_view::npos) break;
    comma_separated.remove_prefix(comma + 1);
  }
  // ORs into the current bits, so nothing is ever switched off. Calling Enabled() reads the
  // environment first, so the ORVESSA_DEBUG channels stay on alongside these.
  Enabled() |= bits;
  return unknown;
}

bool DebugEnabled(DebugChannel channel) {
  // Relaxed ordering is enough because only the bit itself is read; no other data is published
  // through it.
  return (Enabled().load(std::memory_order_relaxed) & Bit(channel)) != 0;
}

std::string DebugLineText(DebugChannel channel, std::string_view utf8_text) {
  return '[' + std::string(NameOf(channel)) + "] " + OneLineUtf8(utf8_text);
}

void DebugLine(DebugChannel channel, std::string_view utf8_text) {
  if (!DebugEnabled(channel)) return;
  // Formatting and writing both happen under the lock, so lines from different threads never
  // interleave.
  static std::mutex output;
  std::lock_guard lock(output);
  std::cerr << DebugLineText(channel, utf8_text) << '\n';
}

}  // namespace orvessa::services
