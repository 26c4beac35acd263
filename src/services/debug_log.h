#pragma once

#include <string_view>

namespace orvessa::services {

// Diagnostics on stderr in named channels ("loader", "script", "events", "media", "net"),
// switched on by ORVESSA_DEBUG=loader,script or --debug; silent by default. A line about a
// behaviour that is not built yet starts with "STUB:" so that it can be found. Each text stays
// on one line: line breaks and control characters are escaped (text::OneLineText, and C1
// controls as "\xC2\xNN").
void EnableDebugChannels(std::string_view comma_separated);
bool DebugEnabled(std::string_view channel);
void DebugLine(std::string_view channel, std::string_view utf8_text);

}  // namespace orvessa::services
