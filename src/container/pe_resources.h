#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "container/mapped_file.h"

namespace orvessa::container {

// The raw-data (RCDATA) resources of a Windows executable, as views into the file: media are
// never copied. Every offset in the file is checked; damage throws ContainerError.
class PeResources {
 public:
  // Maps the file and keeps the mapping as long as this object lives.
  static PeResources Open(const std::filesystem::path& path);
  // Reads an image that the caller keeps alive.
  explicit PeResources(std::string_view file);

  // Names compare without regard to ASCII case. A resource with a number instead of a name is
  // found as "#" + the number.
  std::optional<std::string_view> FindRcData(std::string_view name) const;
  // In directory order.
  std::vector<std::string> RcDataNames() const;
  // Where a view this handed out lies in the mapped file; nothing for an image the caller keeps.
  std::optional<services::FileRange> FileRangeOf(std::string_view bytes) const {
    return mapping_ ? mapping_->RangeOf(bytes) : std::nullopt;
  }
  // Where the executable image ends in the file; for information only.
  std::uint64_t ImageEnd() const { return image_end_; }

 private:
  struct RcData {
    std::string name;
    std::string_view bytes;
  };

  explicit PeResources(MappedFile file);
  void Read(std::string_view file);

  std::optional<MappedFile> mapping_;
  std::vector<RcData> rcdata_;
  std::unordered_map<std::string, std::size_t> index_by_upper_name_;
  std::uint64_t image_end_ = 0;
};

}  // namespace orvessa::container
