#pragma once

#include <filesystem>

#include "services/drives.h"

namespace orvessa::app {

// Where unpacked disc images are kept: $XDG_CACHE_HOME/orvessa, else $HOME/.cache/orvessa.
std::filesystem::path DiscCacheFolder(const services::EnvironmentLookup& environment);

// Whether the file is named as a disc image (".iso", any letter case).
bool IsDiscImageName(const std::filesystem::path& file);

// Unpacks an ISO 9660 image (under its Joliet names when it has them) into
// cache/discs/<SHA-256 of its bytes>/ unless that folder exists, and returns the folder: the
// disc's root. The file's identity (device, inode, size, modification time) remembers the
// hash, so an unchanged image is not read again. Throws DiscError for a file that is not an
// ISO 9660 image or cannot be read or unpacked; a failed unpacking leaves nothing behind.
std::filesystem::path UnpackDiscImage(const std::filesystem::path& image,
                                      const std::filesystem::path& cache);

}  // namespace orvessa::app
