/*
 * Deletes folder trees through descriptors: RemoveTree opens the parent of the normalized path and
 * passes the last component to RemoveTreeAt. RemoveTreeAt first unlinks the entry as a file; when
 * it is a folder, it opens it without following links, deletes each entry from FolderEntries
 * recursively, and then removes the emptied folder.
 */
#include "services/folder_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "services/unique_fd.h"

namespace orvessa::services {
namespace {

constexpr int kFolderNoFollow = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool Gone(int result) {
  return result == 0 || errno == ENOENT;
}

}  // namespace

std::vector<std::string> FolderEntries(int folder_fd) {
  std::vector<std::string> names;
  // The listing takes over the descriptor it is given.
  const int listing_fd = ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened lists as empty, so removing it with AT_REMOVEDIR then fails and
  // RemoveTreeAt returns false.
  if (listing_fd < 0) return names;
  DIR* listing = ::fdopendir(listing_fd);
  if (!listing) {
    ::close(listing_fd);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  return names;
}

bool RemoveTreeAt(int folder_fd, const std::string& name) {
  if (Gone(::unlinkat(folder_fd, name.c_str(), 0))) return true;
  // Linux refuses a folder with EISDIR, POSIX allows EPERM.
  if (errno != EISDIR && errno != EPERM) return false;
  const UniqueFd inner(::openat(folder_fd, name.c_str(), kFolderNoFollow));
  if (!inner) return errno == ENOENT;
  bool all = true;
  for (const std::string& entry : FolderEntries(inner.get())) {
    // The recursive call comes before the && so that one failure still lets every later entry be
    // tried.
    all = RemoveTreeAt(inner.get(), entry) && all;
  }
  return Gone(::unlinkat(folder_fd, name.c_str(), AT_REMOVEDIR)) && all;
}

bool RemoveTree(const std::filesystem::path& path) {
  const std::filesystem::path normal = path.lexically_normal();
  // For "a/b/" (the trailing separator survives normalizing) last is "b" and parent is "a"; for
  // "b" the parent is empty and "." is opened.
  const std::filesystem::path last =
      normal.has_filename() ? normal.filename() : normal.parent_path().filename();
  const std::filesystem::path parent =
      normal.has_filename() ? normal.parent_path() : normal.parent_path().parent_path();
  const UniqueFd folder(
      ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return errno == ENOENT;
  return RemoveTreeAt(folder.get(), last.string());
}

}  // namespace orvessa::services
