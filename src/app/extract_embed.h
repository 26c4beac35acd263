#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/free_space.h"

namespace orvessa::app {

// A raw-data resource of the presentation ("DATAE3"), or nothing.
using ResourceLookup = std::function<std::optional<std::string_view>(std::string_view name)>;
// The splash's progress bar: its maximum and position.
using ExtractProgress = std::function<void(int maximum, int position)>;

// The host name under which an embedded-file entry lives in the extraction folder: the entry's
// file-name part (after the last "\" or ":"), as the scripts know it. Nothing when that part is
// empty, could name a place outside the folder ("..", or a "/" that the host reads as a
// separator) or holds a control character (a NUL would cut it short).
std::optional<std::filesystem::path> ExtractedFileName(std::string_view entry);

// Writes embedded files ("DATAE" + n under entry n's file name) into `folder`, creating it:
// every entry up to the first missing resource when `extract_all`, else only the cursors
// (".cur" and ".ani", taken from the first "."), stopping at the first failure. Progress counts
// the entries + 1 as its maximum. A link in the folder, or the folder being one, is never
// written through. Throws std::runtime_error, before writing anything, when the files would
// leave less than services::kFreeSpaceMargin free.
void ExtractEmbed(const std::vector<std::string>& entries, bool extract_all,
                  const std::filesystem::path& folder, const ResourceLookup& resource,
                  const ExtractProgress& progress,
                  const services::FreeSpaceQuery& free_space = services::FreeSpace);

// Deletes from `folder` the file of every entry; files that are not there are passed over, and
// so is a folder that is a link.
void DeleteExtractedFiles(const std::vector<std::string>& entries,
                          const std::filesystem::path& folder);

}  // namespace orvessa::app
