/*
 * Walks root's components against path's, skipping empty ones, and joins what remains of path. A
 * root equal to path gives an empty path, and "/a/b/" within "/a" gives "b".
 */
#include "services/path_within.h"

namespace orvessa::services {

std::optional<std::filesystem::path> RelativeWithin(const std::filesystem::path& path,
                                                    const std::filesystem::path& root) {
  auto part = path.begin();
  for (const auto& root_part : root) {
    if (root_part.empty()) continue;
    if (part == path.end() || *part != root_part) return std::nullopt;
    ++part;
  }
  std::filesystem::path rest;
  for (; part != path.end(); ++part) {
    if (!part->empty()) rest /= *part;
  }
  return rest;
}

}  // namespace orvessa::services
