#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa::services {

// Diagnostics on stderr in named channels, switched on by ORVESSA_DEBUG=loader,script or
// --debug ("all" switches on every one); silent by default. A line about a behaviour that is not
// built yet starts with "STUB:" so that it can be found. Each text stays on one line: line
// breaks and control characters are escaped (text::OneLineText, and C1 controls as
// "\xC2\xNN").
enum class DebugChannel { kLoader, kScript, kEvents, kMedia, kWeb };

struct DebugChannelInfo {
  DebugChannel channel;
  std::string_view name;
  std::string_view description;
};

std::span<const DebugChannelInfo> DebugChannels();

// Switches on the named channels; gives back the names that are not channels.
std::vector<std::string> EnableDebugChannels(std::string_view comma_separated);
bool DebugEnabled(DebugChannel channel);
void DebugLine(DebugChannel channel, std::string_view utf8_text);

// The text that stands for a line on stderr: the channel's name in brackets, then the text on
// one line.
std::string DebugLineText(DebugChannel channel, std::string_view utf8_text);

}  // namespace orvessa::services
