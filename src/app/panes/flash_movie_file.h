#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvessa::app {

// Why the file cannot be a Flash movie (missing, unreadable, not an SWF), or empty when it
// begins as one: "FWS", "CWS" (zlib) or "ZWS" (LZMA).
std::optional<std::string> MovieFileProblem(const std::filesystem::path& file);

}  // namespace orvessa::app
