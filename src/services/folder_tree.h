#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvessa::services {

// The names in the open folder `folder_fd`, without "." and "..", in the system's order.
std::vector<std::string> FolderEntries(int folder_fd);

// Deletes the entry `name` of the open folder `folder_fd` and, when it is a folder, everything
// below it. A symbolic link is deleted, never followed, and a folder is only entered through a
// descriptor opened without following links, so nothing outside the tree is touched even while
// someone changes it. False when anything stayed; the rest is deleted all the same. An entry
// that is not there counts as deleted.
bool RemoveTreeAt(int folder_fd, const std::string& name);

// The same for a path: its last component is not followed either.
bool RemoveTree(const std::filesystem::path& path);

}  // namespace orvessa::services
