#pragma once

#include <filesystem>
#include <string_view>

#include "services/unique_fd.h"

namespace orvessa::services {

// A new content for a file, written beside it under a name of its own and renamed over it only
// when complete: a failure or a crash on the way leaves the old file as it was and no partial
// file behind. Errors are std::system_error with the system's error number.
class ReplacementFile {
 public:
  // Creates the partial file in the target's folder; a missing folder fails here.
  explicit ReplacementFile(std::filesystem::path target);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  // Removes the partial file unless Commit succeeded.
  ~ReplacementFile();

  void Write(std::string_view bytes);
  // Closes the partial file and puts it in the target's place.
  void Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path partial_;
  UniqueFd fd_;
  bool committed_ = false;
};

}  // namespace orvessa::services
