#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace orvessa::services {

// Bytes that this user may still write to the file system holding `folder`; nothing when the
// system cannot tell.
std::optional<std::uintmax_t> FreeSpace(const std::filesystem::path& folder);

using FreeSpaceQuery = std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)>;

// What writing extracted files must leave free, so that a presentation whose entries all point
// at the same data cannot fill the disk the user's other programs live on.
inline constexpr std::uintmax_t kFreeSpaceMargin = std::uintmax_t{64} << 20;

// Throws std::runtime_error naming the sizes when writing `needed` bytes into `folder` would
// leave less than the margin free. Passes when the free space is unknown.
void RequireFreeSpace(std::uintmax_t needed, const std::filesystem::path& folder,
                      const FreeSpaceQuery& free_space);

}  // namespace orvessa::services
