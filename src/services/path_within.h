#pragma once

#include <filesystem>
#include <optional>

namespace orvessa::services {

// The part of `path` below `root`, compared component by component (so "/ab" is not within
// "/a"); nothing when `root` does not hold `path`. Both are expected absolute and normal.
std::optional<std::filesystem::path> RelativeWithin(const std::filesystem::path& path,
                                                    const std::filesystem::path& root);

}  // namespace orvessa::services
