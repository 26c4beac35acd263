#include "services/run_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "services/folder_tree.h"

namespace orvessa::services {
namespace {

constexpr std::string_view kPrefix = "orvessa-";
constexpr std::string_view kUniqueLetters = "XXXXXX";
constexpr int kFolderNoFollow = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// "orvessa-<digits>-<six letters or digits>": anything else in the shared folder is not ours.
bool IsRunFolderName(std::string_view name) {
  if (!name.starts_with(kPrefix)) return false;
  name.remove_prefix(kPrefix.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos) return false;
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  const std::string_view pid = name.substr(0, dash);
  const std::string_view unique = name.substr(dash + 1);
  return std::all_of(pid.begin(), pid.end(), digit) && unique.size() == kUniqueLetters.size() &&
         std::all_of(unique.begin(), unique.end(), alnum);
}

bool TryLock(int fd) {
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// A run makes and locks its folder, and a sweep tries the locks, only while holding the shared
// folder's own lock: so a sweep never takes a new folder for abandoned before its run locked it.
UniqueFd LockSharedFolder(const std::filesystem::path& parent) {
  UniqueFd shared(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!shared) Fail("cannot open " + parent.string());
  while (::flock(shared.get(), LOCK_EX) != 0) {
    if (errno != EINTR) Fail("cannot lock " + parent.string());
  }
  return shared;
}

}  // namespace

RunFolder::RunFolder(const std::filesystem::path& parent) {
  const UniqueFd shared = LockSharedFolder(parent);
  std::string pattern = (parent / (std::string(kPrefix) + std::to_string(::getpid()) + "-" +
                                   std::string(kUniqueLetters)))
                            .string();
  if (!::mkdtemp(pattern.data())) Fail("cannot make a run folder in " + parent.string());
  path_ = pattern;
  lock_ = UniqueFd(::open(path_.c_str(), kFolderNoFollow));
  if (!lock_ || !TryLock(lock_.get())) {
    const int error = errno;
    ::rmdir(path_.c_str());
    errno = error;
    Fail("cannot lock " + path_.string());
  }
}

bool RunFolder::Remove() {
  const bool removed = RemoveTree(path_);
  lock_.Reset();
  return removed;
}

int RemoveAbandonedRunFolders(const std::filesystem::path& parent) {
  const UniqueFd shared = LockSharedFolder(parent);
  std::vector<std::pair<std::string, UniqueFd>> abandoned;
  for (std::string& name : FolderEntries(shared.get())) {
    if (!IsRunFolderName(name)) continue;
    UniqueFd folder(::openat(shared.get(), name.c_str(), kFolderNoFollow));
    if (folder && TryLock(folder.get())) abandoned.emplace_back(std::move(name), std::move(folder));
  }
  // The deleting can take long; holding the abandoned folders' locks is enough for it.
  ::flock(shared.get(), LOCK_UN);
  int removed = 0;
  for (const auto& [name, lock] : abandoned) {
    if (RemoveTreeAt(shared.get(), name)) ++removed;
  }
  return removed;
}

}  // namespace orvessa::services
