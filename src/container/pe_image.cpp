/*
 * Parses the headers of a PE32 or PE32+ image held in memory and turns its section table into a
 * lookup from image addresses to file bytes. The constructor checks each header against the file
 * size before reading it, takes the resource directory's address from the optional header, and
 * passes the section table to ReadSections. ReadSections keeps the sections that have file data,
 * sorted by address and trimmed so that none overlap. Bytes finds a section by binary search. Only
 * a view of the file is kept, so its bytes must outlive the object.
 */
#include "container/pe_image.h"

#include <algorithm>
#include <string>

#include "container/container_error.h"
#include "container/little_endian.h"

namespace orvessa::container {
namespace {

constexpr std::uint64_t kDosHeaderSize = 0x40;
constexpr std::uint64_t kNewHeaderPointer = 0x3C;
constexpr std::uint64_t kCoffHeaderSize = 20;
constexpr std::uint64_t kSectionHeaderSize = 40;
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint64_t kDataDirectorySize = 8;

[[noreturn]] void NotAnExecutable(const std::string& reason) {
  throw ContainerError("Not a Windows executable: " + reason);
}

// Offsets of the directory count and of the first data directory in the optional header.
struct OptionalHeaderLayout {
  std::uint64_t directory_count;
  std::uint64_t directories;
};

OptionalHeaderLayout LayoutFor(std::uint16_t magic) {
  if (magic == kPe32Magic) return {92, 96};
  if (magic == kPe32PlusMagic) return {108, 112};
  NotAnExecutable("unknown optional header kind");
}

}  // namespace

PeImage::PeImage(std::string_view file) : file_(file) {
  const auto u16_at = [&](std::uint64_t offset) {
    return LoadLittleEndian<std::uint16_t>(file.data() + offset);
  };
  const auto u32_at = [&](std::uint64_t offset) {
    return LoadLittleEndian<std::uint32_t>(file.data() + offset);
  };

  if (file.size() < kDosHeaderSize || file.substr(0, 2) != "MZ") NotAnExecutable("no DOS header");
  const std::uint64_t pe_header = u32_at(kNewHeaderPointer);
  const std::uint64_t coff_header = pe_header + 4;
  const std::uint64_t optional_header = coff_header + kCoffHeaderSize;
  // One check covers both the signature and the COFF header, because together they end exactly
  // where the optional header begins; the two extra bytes are its magic number.
  if (optional_header + 2 > file.size()) NotAnExecutable("the PE header lies past the end");
  if (file.substr(pe_header, 4) != std::string_view("PE\0\0", 4)) {
    NotAnExecutable("no PE signature");
  }
  const std::uint16_t section_count = u16_at(coff_header + 2);
  const std::uint64_t optional_size = u16_at(coff_header + 16);
  if (optional_header + optional_size > file.size()) {
    NotAnExecutable("the optional header lies past the end");
  }
  if (optional_size < 2) NotAnExecutable("the optional header is missing");
  const OptionalHeaderLayout layout = LayoutFor(u16_at(optional_header));
  if (optional_size < layout.directories) NotAnExecutable("the optional header is too short");

  const std::uint32_t directory_count = u32_at(optional_header + layout.directory_count);
  // The resource entry is the third data directory, so with a count of two or fewer resource_rva_
  // stays zero. For PE32 the entry spans bytes 112 to 120 of the optional header, so optional_size
  // must be at least 120.
  if (directory_count > kResourceDirectoryIndex) {
    const std::uint64_t entry = layout.directories + kResourceDirectoryIndex * kDataDirectorySize;
    if (entry + kDataDirectorySize > optional_size) {
      NotAnExecutable("the data directories lie past the optional header");
    }
    resource_rva_ = u32_at(optional_header + entry);
  }
  ReadSections(optional_header + optional_size, section_count);
}

void PeImage::ReadSections(std::uint64_t table_offset, std::uint16_t count) {
  if (table_offset + count * kSectionHeaderSize > file_.size()) {
    NotAnExecutable("the section table lies past the end");
  }
  // image_end_ starts at the end of the section table, so an image whose sections hold no file
  // data still ends after its headers.
  image_end_ = table_offset + count * kSectionHeaderSize;
  for (std::uint64_t i = 0; i < count; ++i) {
    const char* header = file_.data() + table_offset + i * kSectionHeaderSize;
    const std::uint64_t virtual_size = LoadLittleEndian<std::uint32_t>(header + 8);
    const std::uint64_t virtual_address = LoadLittleEndian<std::uint32_t>(header + 12);
    const std::uint64_t raw_size = LoadLittleEndian<std::uint32_t>(header + 16);
    const std::uint64_t raw_offset = LoadLittleEndian<std::uint32_t>(header + 20);
    if (raw_size == 0) continue;
    image_end_ = std::max(image_end_, raw_offset + raw_size);
    // Some linkers leave the virtual size at zero; the raw size is all there is then.
    const std::uint64_t length = virtual_size == 0 ? raw_size : std::min(virtual_size, raw_size);
    sections_.push_back({virtual_address, length, raw_offset});
  }
  std::stable_sort(sections_.begin(), sections_.end(), [](const Section& a, const Section& b) {
    return a.virtual_address < b.virtual_address;
  });
  // A loader would refuse overlapping sections; cutting them keeps every lookup a binary search.
  for (std::size_t i = 1; i < sections_.size(); ++i) {
    Section& previous = sections_[i - 1];
    // Example: with sections at 0x1000 (length 0x3000) and at 0x2000, the first is cut to 0x1000.
    // Of two sections at the same address, the first is left with length zero.
    previous.length =
        std::min(previous.length, sections_[i].virtual_address - previous.virtual_address);
  }
}

// upper_bound yields the first section starting above rva, so the one before it is the only
// candidate; an rva below every section finds none.
std::optional<std::string_view> PeImage::Bytes(std::uint64_t rva, std::uint64_t length) const {
  auto after = std::upper_bound(sections_.begin(), sections_.end(), rva,
                                [](std::uint64_t address, const Section& section) {
                                  return address < section.virtual_address;
                                });
  if (after == sections_.begin()) return std::nullopt;
  const Section& section = *(after - 1);
  const std::uint64_t start = rva - section.virtual_address;
  // Both tests subtract rather than add, so rva plus length cannot overflow. Example: a section at
  // 0x1000 with length 0x200 and file offset 0x400 maps rva 0x1100, length 0x80, to file bytes
  // 0x500 to 0x580.
  if (start > section.length || length > section.length - start) return std::nullopt;
  const std::uint64_t file_offset = section.file_offset + start;
  // Raw offsets and sizes are not compared with the file size when the table is read, so the file
  // bounds are checked here on each lookup.
  if (file_offset > file_.size() || length > file_.size() - file_offset) return std::nullopt;
  return file_.substr(file_offset, length);
}

}  // namespace orvessa::container
