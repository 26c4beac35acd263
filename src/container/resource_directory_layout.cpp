/*
 * Lays out a resource section that holds one raw-data resource per name, each with a
 * neutral-language leaf. It computes every offset first, then builds the directory bytes (root,
 * type directory, one language directory per name, data entries and length-prefixed names) and
 * pads them up to where the data starts; the caller places each resource at its returned data
 * offset. For one two-character name with 10 bytes of data, the names start at 88, the data at 96,
 * and the section ends at 112.
 */
#include "container/resource_directory_layout.h"

#include "container/container_error.h"
#include "container/little_endian.h"
#include "container/pe_headers.h"

namespace orvessa::container {
namespace {

constexpr std::uint32_t kRcDataType = 10;
constexpr std::uint32_t kNeutralLanguage = 0;
constexpr std::uint32_t kHighBit = 0x80000000;
constexpr std::uint64_t kDirectoryHeaderSize = 16;
constexpr std::uint64_t kDirectoryEntrySize = 8;
constexpr std::uint64_t kDataEntrySize = 16;
constexpr std::uint64_t kDataAlignment = 8;

void AppendDirectoryHeader(std::string& out, std::uint16_t named, std::uint16_t numbered) {
  AppendLittleEndian<std::uint32_t>(out, 0);  // characteristics
  AppendLittleEndian<std::uint32_t>(out, 0);  // time stamp, left out for reproducible files
  AppendLittleEndian<std::uint32_t>(out, 0);  // version
  AppendLittleEndian(out, named);
  AppendLittleEndian(out, numbered);
}

void AppendDirectoryEntry(std::string& out, std::uint32_t name, std::uint32_t target) {
  AppendLittleEndian(out, name);
  AppendLittleEndian(out, target);
}

}  // namespace

ResourceDirectoryLayout LayOutRcData(const std::vector<std::string>& names,
                                     const std::vector<std::uint64_t>& sizes) {
  const std::uint64_t count = names.size();
  // Directory headers count their entries in 16 bits.
  if (count > 0xFFFF) throw ContainerError("Too many resources for one executable.");
  // Order of the section: root, raw-data directory, one language directory per name, data
  // entries, names, data.
  const std::uint64_t type_directory = kDirectoryHeaderSize + kDirectoryEntrySize;
  const std::uint64_t language_directories =
      type_directory + kDirectoryHeaderSize + count * kDirectoryEntrySize;
  const std::uint64_t language_directory_size = kDirectoryHeaderSize + kDirectoryEntrySize;
  const std::uint64_t data_entries = language_directories + count * language_directory_size;
  std::uint64_t name_offset = data_entries + count * kDataEntrySize;

  std::vector<std::uint64_t> name_offsets;
  for (const std::string& name : names) {
    name_offsets.push_back(name_offset);
    // A 16-bit length and one 16-bit unit per character: a two-character name takes 6 bytes.
    name_offset += 2 + 2 * name.size();
  }
  const auto check_fits = [](std::uint64_t offset) {
    // Checked after each step, before the offsets are cast to 32 bits below.
    if (offset > kMaxResourceSectionSize) {
      throw ContainerError("The resources are too large for a Windows executable (over 4 GiB).");
    }
  };
  ResourceDirectoryLayout layout;
  std::uint64_t data_offset = AlignUp(name_offset, kDataAlignment);
  check_fits(data_offset);
  for (const std::uint64_t size : sizes) {
    layout.data_offsets.push_back(data_offset);
    data_offset = AlignUp(data_offset + size, kDataAlignment);
    check_fits(data_offset);
  }
  layout.section_size = data_offset;

  std::string& out = layout.directory;
  AppendDirectoryHeader(out, 0, 1);
  // In the PE resource format, the high bit on a target marks a subdirectory, and on a name it
  // marks an offset to a name string.
  AppendDirectoryEntry(out, kRcDataType, kHighBit | static_cast<std::uint32_t>(type_directory));
  AppendDirectoryHeader(out, static_cast<std::uint16_t>(count), 0);
  for (std::uint64_t i = 0; i < count; ++i) {
    AppendDirectoryEntry(
        out, kHighBit | static_cast<std::uint32_t>(name_offsets[i]),
        kHighBit | static_cast<std::uint32_t>(language_directories + i * language_directory_size));
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    AppendDirectoryHeader(out, 0, 1);
    // The leaf target has no high bit, so it points at a data entry rather than at a directory.
    AppendDirectoryEntry(out, kNeutralLanguage,
                         static_cast<std::uint32_t>(data_entries + i * kDataEntrySize));
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    AppendLittleEndian(out,
                       static_cast<std::uint32_t>(kResourceSectionRva + layout.data_offsets[i]));
    AppendLittleEndian(out, static_cast<std::uint32_t>(sizes[i]));
    AppendLittleEndian<std::uint32_t>(out, 0);  // code page
    AppendLittleEndian<std::uint32_t>(out, 0);  // reserved
  }
  for (const std::string& name : names) {
    AppendLittleEndian(out, static_cast<std::uint16_t>(name.size()));
    for (const char c : name)
      AppendLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::uint8_t>(c)));
  }
  // Zero padding up to the first data offset, or up to the aligned end of the names when there are
  // no resources, so the directory and the data together fill section_size.
  out.resize(layout.data_offsets.empty() ? data_offset : layout.data_offsets.front(), '\0');
  return layout;
}

}  // namespace orvessa::container
