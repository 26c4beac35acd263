#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvessa::container {

// The headers and section table of a Windows executable (PE32 or PE32+), enough to find the
// resource directory and to translate its addresses into the file.
class PeImage {
 public:
  // Throws ContainerError("Not a Windows executable: ...") when the headers are damaged.
  explicit PeImage(std::string_view file);

  // The file bytes that the image maps at [rva, rva + length), or nothing when they do not lie
  // wholly inside one section's data within the file.
  std::optional<std::string_view> Bytes(std::uint64_t rva, std::uint64_t length) const;

  // Zero when the image has no resource directory.
  std::uint32_t resource_rva() const { return resource_rva_; }
  // Where the last section's data ends in the file; anything after it was appended.
  std::uint64_t image_end() const { return image_end_; }

 private:
  struct Section {
    std::uint64_t virtual_address;
    std::uint64_t length;  // the part backed by file data
    std::uint64_t file_offset;
  };

  void ReadSections(std::uint64_t table_offset, std::uint16_t count);

  std::string_view file_;
  std::vector<Section> sections_;  // sorted by address, not overlapping
  std::uint32_t resource_rva_ = 0;
  std::uint64_t image_end_ = 0;
};

}  // namespace orvessa::container
