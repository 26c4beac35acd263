/*
 * Reads the raw-data (RCDATA) resources of a PE image into a list of names and byte views, with an
 * index by upper-cased name. Read parses the image with PeImage and looks in the root directory
 * for type 10. For each entry of that type's name directory, it follows the language directory to
 * the first data entry. ResourceTreeReader does every read, checking each range through
 * PeImage::Bytes and refusing to read a directory or a name twice. When opened from a path, the
 * object owns the mapping that the views point into.
 */
#include "container/pe_resources.h"

#include <unordered_set>
#include <utility>

#include "container/container_error.h"
#include "container/little_endian.h"
#include "container/pe_image.h"
#include "text/ascii_case.h"

namespace orvessa::container {
namespace {

constexpr std::uint32_t kRcDataType = 10;
constexpr std::uint32_t kHighBit = 0x80000000;
constexpr std::uint64_t kDirectoryHeaderSize = 16;
constexpr std::uint64_t kDirectoryEntrySize = 8;
constexpr std::uint64_t kDataEntrySize = 16;

[[noreturn]] void Damaged(const std::string& reason) {
  throw ContainerError("Damaged resource directory: " + reason);
}

// Encodes one code point as one to four UTF-8 bytes; example: U+00E9 gives 0xE9 >> 6 = 3, so 0xC3,
// then 0x80 | 0x29, so 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code_point) {
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

// Resource names are UTF-16; ASCII names, the usual case, come out unchanged. A lone surrogate
// becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view utf16) {
  std::string out;
  out.reserve(utf16.size() / 2);
  for (std::size_t i = 0; i + 1 < utf16.size(); i += 2) {
    std::uint32_t unit = LoadLittleEndian<std::uint16_t>(utf16.data() + i);
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < utf16.size()) {
      const std::uint32_t low = LoadLittleEndian<std::uint16_t>(utf16.data() + i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // Example: the pair 0xD83D, 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the
        // low unit is consumed as well.
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD;
    AppendUtf8(out, unit);
  }
  return out;
}

struct DirectoryEntry {
  std::uint32_t name;
  std::uint32_t target;

  // In the name word, the high bit marks a string name whose offset follows; otherwise the word is
  // a numeric ID. In the target word, it marks a subdirectory rather than a data entry.
  bool has_name() const { return (name & kHighBit) != 0; }
  bool is_directory() const { return (target & kHighBit) != 0; }
  std::uint32_t name_offset() const { return name & ~kHighBit; }
  std::uint32_t target_offset() const { return target & ~kHighBit; }
};

// The entries of one directory, decoded only when asked for: a damaged directory may claim many
// thousands of entries of which only the first is ever needed.
class Directory {
 public:
  explicit Directory(std::string_view entries) : entries_(entries) {}
  // The view was checked to hold exactly the claimed entries, so any index below size() reads
  // inside it.
  std::size_t size() const { return entries_.size() / kDirectoryEntrySize; }
  DirectoryEntry operator[](std::size_t i) const {
    const char* entry = entries_.data() + i * kDirectoryEntrySize;
    return {LoadLittleEndian<std::uint32_t>(entry), LoadLittleEndian<std::uint32_t>(entry + 4)};
  }

 private:
  std::string_view entries_;
};

// Walks the tree type → name → language below the resource root. Offsets in the tree count
// from the root. Every directory and name is read at most once, so a tree that points back into
// itself ends in an error instead of a loop, and shared names cannot multiply the memory used.
class ResourceTreeReader {
 public:
  ResourceTreeReader(const PeImage& image, std::uint32_t root_rva)
      : image_(image), root_rva_(root_rva) {}

  Directory ReadDirectory(std::uint32_t offset, std::string_view what) {
    // The offset is marked before reading, so a child pointing at any ancestor, the root included,
    // fails here.
    if (!visited_directories_.insert(offset).second)
      Damaged(std::string(what) + " leads back to a directory already read");
    const std::string_view header = At(offset, kDirectoryHeaderSize, what);
    // The two 16-bit counts, named entries then ID entries, add up to the entries that follow the
    // header. That is at most 131070 entries, just under 1 MiB, so the product cannot overflow.
    const std::uint64_t count = std::uint64_t{LoadLittleEndian<std::uint16_t>(header.data() + 12)} +
                                LoadLittleEndian<std::uint16_t>(header.data() + 14);
    return Directory(
        At(std::uint64_t{offset} + kDirectoryHeaderSize, count * kDirectoryEntrySize, what));
  }

  std::string ReadName(const DirectoryEntry& entry) {
    // Example: an entry with ID 101 is named "#101", which is also the name FindRcData finds it
    // by.
    if (!entry.has_name()) return "#" + std::to_string(entry.name);
    if (!read_names_.insert(entry.name_offset()).second) Damaged("two resources share one name");
    // Only string names are tracked. A name is a 16-bit count of UTF-16 units followed by those
    // units.
    const std::string_view length = At(entry.name_offset(), 2, "a resource name");
    const std::uint64_t units = LoadLittleEndian<std::uint16_t>(length.data());
    return Utf16ToUtf8(At(std::uint64_t{entry.name_offset()} + 2, units * 2, "a resource name"));
  }

  std::string_view ReadData(std::uint32_t offset, const std::string& name) {
    const std::string_view entry = At(offset, kDataEntrySize, "the data entry of " + name);
    // The data entry's address counts from the image base, not from the resource root, so it goes
    // to PeImage::Bytes directly rather than through At.
    const std::uint32_t rva = LoadLittleEndian<std::uint32_t>(entry.data());
    const std::uint32_t size = LoadLittleEndian<std::uint32_t>(entry.data() + 4);
    const std::optional<std::string_view> data = image_.Bytes(rva, size);
    if (!data) Damaged("the data of " + name + " lies outside the file");
    return *data;
  }

 private:
  std::string_view At(std::uint64_t offset, std::uint64_t length, std::string_view what) {
    // Tree offsets are relative to the root, so the root's address is added here, in 64 bits.
    const std::optional<std::string_view> bytes = image_.Bytes(root_rva_ + offset, length);
    if (!bytes) Damaged(std::string(what) + " lies outside the file");
    return *bytes;
  }

  const PeImage& image_;
  std::uint64_t root_rva_;
  std::unordered_set<std::uint32_t> visited_directories_;
  std::unordered_set<std::uint32_t> read_names_;
};

}  // namespace

PeResources PeResources::Open(const std::filesystem::path& path) {
  // The temporary MappedFile is moved into the private constructor, which stores it before
  // reading, so the views point into the mapping the object keeps.
  return PeResources(MappedFile(path));
}

PeResources::PeResources(std::string_view file) {
  Read(file);
}

PeResources::PeResources(MappedFile file) : mapping_(std::move(file)) {
  Read(mapping_->bytes());
}

void PeResources::Read(std::string_view file) {
  const PeImage image(file);
  image_end_ = image.image_end();
  if (image.resource_rva() == 0) return;

  ResourceTreeReader tree(image, image.resource_rva());
  const Directory types = tree.ReadDirectory(0, "the resource root");
  std::optional<DirectoryEntry> rcdata_type;
  // Only the first numbered entry of type 10 is taken. With none there are no raw-data resources,
  // and both lists stay empty.
  for (std::size_t i = 0; i < types.size() && !rcdata_type; ++i) {
    if (!types[i].has_name() && types[i].name == kRcDataType) rcdata_type = types[i];
  }
  if (!rcdata_type) return;
  if (!rcdata_type->is_directory()) Damaged("the raw-data type is not a directory");

  const Directory names =
      tree.ReadDirectory(rcdata_type->target_offset(), "the raw-data directory");
  rcdata_.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const DirectoryEntry entry = names[i];
    std::string name = tree.ReadName(entry);
    if (!entry.is_directory()) Damaged(name + " has no language directory");
    // Every language of a name holds the same resource as far as the player is concerned; the
    // first one is taken.
    const Directory languages =
        tree.ReadDirectory(entry.target_offset(), "the language directory of " + name);
    if (languages.size() == 0) Damaged(name + " has no data");
    // The first language must point at a data entry; a further directory level is refused rather
    // than followed.
    if (languages[0].is_directory()) Damaged(name + " is nested too deeply");
    const std::string_view bytes = tree.ReadData(languages[0].target_offset(), name);
    // rcdata_.size() before the push_back is the new entry's index. emplace keeps the first index
    // for a key, so of two names differing only in ASCII case, FindRcData returns the earlier one
    // while RcDataNames lists both.
    index_by_upper_name_.emplace(text::AsciiUpper(name), rcdata_.size());
    rcdata_.push_back({std::move(name), bytes});
  }
}

std::optional<std::string_view> PeResources::FindRcData(std::string_view name) const {
  const auto found = index_by_upper_name_.find(text::AsciiUpper(name));
  if (found == index_by_upper_name_.end()) return std::nullopt;
  return rcdata_[found->second].bytes;
}

std::vector<std::string> PeResources::RcDataNames() const {
  std::vector<std::string> names;
  names.reserve(rcdata_.size());
  for (const RcData& rcdata : rcdata_) names.push_back(rcdata.name);
  return names;
}

}  // namespace orvessa::container
