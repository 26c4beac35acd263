/*
 * Decides what a command-line name plays. A folder is searched for its presentation and becomes
 * drive D:. A regular file with a disc-image name is unpacked into the cache, and its root becomes
 * a CD-ROM D:. Anything else plays as named.
 */
#include "app/presentation_start.h"

#include "app/disc_image.h"
#include "app/disc_presentation.h"

namespace orvessa::app {

std::filesystem::path DefaultPresentation() {
  const std::filesystem::path installed = ORVESSA_INSTALLED_DEMO;
  return std::filesystem::exists(installed) ? installed
                                            : std::filesystem::path(ORVESSA_BUILD_TREE_DEMO);
}

PresentationStart ResolvePresentationStart(const std::filesystem::path& named,
                                           const services::EnvironmentLookup& environment) {
  if (std::filesystem::is_directory(named)) {
    return {FindDiscPresentation(named), named, false};
  }
  if (IsDiscImageName(named) && std::filesystem::is_regular_file(named)) {
    const auto root = UnpackDiscImage(named, DiscCacheFolder(environment));
    return {FindDiscPresentation(root), root, true};
  }
  return {named, {}, false};
}

}  // namespace orvessa::app
