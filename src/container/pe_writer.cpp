/*
 * Writes a PE32 image whose resource section holds the given raw-data resources, with an optional
 * block appended. WritePresentationExe validates and upper-cases the names, measures each content,
 * sorts by stored name, and gets the directory bytes and each resource's offset from LayOutRcData.
 * It then streams headers, directory and contents through ChunkedOutput into a TemporaryFile,
 * padding with zeros to each offset. The file is renamed into place only after everything,
 * appended block included, is written.
 */
#include "container/pe_writer.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <system_error>

#include "container/appended_block.h"
#include "container/container_error.h"
#include "container/pe_headers.h"
#include "container/posix_file.h"
#include "container/resource_directory_layout.h"
#include "text/ascii_case.h"

namespace orvessa::container {
namespace {

// Media pass through a buffer of this size, so writing never needs memory for a whole file.
constexpr std::size_t kChunkSize = std::size_t{1} << 20;

std::string StoredName(const std::string& name) {
  if (name.empty()) throw ContainerError("A resource has no name.");
  if (name.size() > 0xFFFF) throw ContainerError("A resource name is too long.");
  // A leading "#" is how numbered resources are named when looked up.
  if (name.front() == '#') throw ContainerError("Resource name " + name + " begins with \"#\".");
  for (const char c : name) {
    // Whether char is signed or not, bytes from 0x80 up fall outside 0x20 to 0x7E and are refused.
    if (c < 0x20 || c > 0x7E) throw ContainerError("Resource name " + name + " is not ASCII.");
  }
  return text::AsciiUpper(name);
}

std::uint64_t ContentSize(const ResourceEntry& entry) {
  if (const auto* bytes = std::get_if<std::string>(&entry.content)) return bytes->size();
  // Taking the size now lets the layout be computed before any byte is written, and a missing or
  // non-regular media file fails before the output exists.
  return PosixFile::Open(std::get<std::filesystem::path>(entry.content), O_RDONLY).Size();
}

// Gathers small pieces into large writes and counts the bytes written.
class ChunkedOutput {
 public:
  explicit ChunkedOutput(const PosixFile& file) : file_(file) { buffer_.reserve(kChunkSize); }

  void Write(std::string_view bytes) {
    // Flushing first keeps the bytes in order: anything buffered reaches the file before a large
    // piece is written directly. A piece of exactly kChunkSize with an empty buffer goes straight
    // out.
    if (buffer_.size() + bytes.size() > kChunkSize) Flush();
    if (bytes.size() >= kChunkSize) {
      file_.WriteAll(bytes);
    } else {
      buffer_.append(bytes);
    }
    position_ += bytes.size();
  }

  void PadTo(std::uint64_t offset) {
    // Requires offset not below position_, since the difference is unsigned. Example: at 0x1234,
    // padding to 0x1400 appends 0x1CC zero bytes.
    if (buffer_.size() + (offset - position_) > kChunkSize) Flush();
    buffer_.append(offset - position_, '\0');
    position_ = offset;
  }

  void CopyFile(const std::filesystem::path& path, std::uint64_t expected_size) {
    const PosixFile source = PosixFile::Open(path, O_RDONLY);
    // The layout already fixed this resource's offset and size from the earlier Size call, so a
    // file that has grown or shrunk since is refused.
    if (source.Size() != expected_size) source.Fail("Cannot read file", "it changed meanwhile");
    for (std::uint64_t offset = 0; offset < expected_size;) {
      if (buffer_.size() == kChunkSize) Flush();
      const std::size_t length = static_cast<std::size_t>(
          std::min<std::uint64_t>(kChunkSize - buffer_.size(), expected_size - offset));
      const std::size_t start = buffer_.size();
      buffer_.resize(start + length);
      source.ReadExactlyAt(offset, buffer_.data() + start, length);
      offset += length;
    }
    position_ += expected_size;
  }

  void Flush() {
    file_.WriteAll(buffer_);
    buffer_.clear();
  }

 private:
  const PosixFile& file_;
  std::string buffer_;
  std::uint64_t position_ = 0;
};

// A file beside the target that is removed again unless it is renamed into place.
class TemporaryFile {
 public:
  // path_ is declared before file_, so it is built before file_ opens it. O_EXCL makes creation
  // fail rather than reuse an existing file, and staying in the target's folder keeps the final
  // rename within one file system.
  explicit TemporaryFile(const std::filesystem::path& target)
      : path_(target.parent_path() / ("." + target.filename().string() + "." +
                                      std::to_string(std::random_device{}()) + ".tmp")),
        file_(PosixFile::Open(path_, O_WRONLY | O_CREAT | O_EXCL)) {}
  ~TemporaryFile() {
    std::error_code ignored;
    if (!committed_) std::filesystem::remove(path_, ignored);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  PosixFile& file() { return file_; }

  void RenameTo(const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(path_, target, error);
    if (error) {
      throw ContainerError("Cannot write file " + target.string() + ": " + error.message());
    }
    committed_ = true;
  }

 private:
  std::filesystem::path path_;
  PosixFile file_;
  bool committed_ = false;
};

struct PlannedResource {
  std::string name;
  const ResourceEntry* entry;
  std::uint64_t size;
};

std::vector<PlannedResource> PlanInLoaderOrder(const std::vector<ResourceEntry>& rcdata) {
  std::vector<PlannedResource> planned;
  planned.reserve(rcdata.size());
  for (const ResourceEntry& entry : rcdata) {
    planned.push_back({StoredName(entry.name), &entry, ContentSize(entry)});
  }
  // Sorting by upper-cased stored name puts names differing only in case side by side for
  // adjacent_find; example: "logo" and "Logo" both store as "LOGO".
  std::sort(planned.begin(), planned.end(),
            [](const PlannedResource& a, const PlannedResource& b) { return a.name < b.name; });
  const auto twin = std::adjacent_find(
      planned.begin(), planned.end(),
      [](const PlannedResource& a, const PlannedResource& b) { return a.name == b.name; });
  if (twin != planned.end()) throw ContainerError("Two resources are named " + twin->name + ".");
  return planned;
}

}  // namespace

void WritePresentationExe(const std::filesystem::path& out,
                          const std::vector<ResourceEntry>& rcdata,
                          const std::optional<std::string>& appended_payload) {
  const std::vector<PlannedResource> planned = PlanInLoaderOrder(rcdata);
  std::vector<std::string> names;
  std::vector<std::uint64_t> sizes;
  for (const PlannedResource& resource : planned) {
    names.push_back(resource.name);
    sizes.push_back(resource.size);
  }
  // data_offsets[i] belongs to planned[i], so the write loop below must keep this order.
  const ResourceDirectoryLayout layout = LayOutRcData(names, sizes);

  TemporaryFile temporary(out);
  ChunkedOutput output(temporary.file());
  output.Write(BuildPeHeaders(static_cast<std::uint32_t>(layout.section_size)));
  output.Write(layout.directory);
  for (std::size_t i = 0; i < planned.size(); ++i) {
    output.PadTo(kResourceSectionFileOffset + layout.data_offsets[i]);
    const ResourceEntry& entry = *planned[i].entry;
    if (const auto* bytes = std::get_if<std::string>(&entry.content)) {
      output.Write(*bytes);
    } else {
      output.CopyFile(std::get<std::filesystem::path>(entry.content), planned[i].size);
    }
  }
  output.PadTo(kResourceSectionFileOffset + AlignUp(layout.section_size, kFileAlignment));
  output.Flush();
  // Close comes before AppendBlock, which works by path, so every write through this descriptor,
  // and any delayed write error, is settled first.
  temporary.file().Close();
  if (appended_payload) AppendBlock(temporary.path(), *appended_payload);
  temporary.RenameTo(out);
}

}  // namespace orvessa::container
