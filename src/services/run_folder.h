#pragma once

#include <filesystem>
#include <string>

#include "services/unique_fd.h"

namespace orvessa::services {

// One run's own folder among those of other runs in a folder they share (the temporary folder of
// drive C:). The run holds a lock on it while it lives; the kernel drops the lock when the
// process ends, however it ends, which is how a later start tells a folder left behind from one
// in use.
class RunFolder {
 public:
  // Makes and locks "orvessa-<process id>-<six letters>" in `parent`. Throws std::system_error.
  explicit RunFolder(const std::filesystem::path& parent);
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  // The lock goes; the folder stays for the next sweep.
  ~RunFolder() = default;

  const std::filesystem::path& Path() const { return path_; }
  std::string Name() const { return path_.filename().string(); }

  // Deletes the folder with everything in it, following no symbolic link out of it, and gives
  // up the lock. False when anything stayed.
  bool Remove();

 private:
  std::filesystem::path path_;
  UniqueFd lock_;
};

// Deletes every run folder in `parent` that no live run holds. Gives how many went.
int RemoveAbandonedRunFolders(const std::filesystem::path& parent);

}  // namespace orvessa::services
