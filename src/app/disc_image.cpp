/*
 * Unpacks ISO 9660 disc images into a per-user cache. Each image gets a folder named by the
 * SHA-256 of its bytes, so identical images share one folder. A small identity record, keyed by a
 * hash of the image's stat data, remembers that content hash, so an unchanged image is not read in
 * full again. libarchive is loaded at run time on first use. Entries are written below a partial
 * folder, with any name that would leave it skipped, and the folder is renamed into place only
 * once the whole image has unpacked.
 */
#include "app/disc_image.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/disc_presentation.h"
#include "services/digests.h"
#include "services/runtime_library.h"

namespace orvessa::app {
namespace {

namespace fs = std::filesystem;

std::string HexSha256Of(std::istream& in) {
  std::string hex = services::Sha256Hex(in);
  // An empty result is taken to mean the hashing library is missing.
  if (hex.empty()) throw DiscError("disc images cannot be read: libcrypto is missing");
  return hex;
}

// Reads every byte of the image. It is used only when no identity record supplies the hash.
std::string ContentHash(const fs::path& image) {
  std::ifstream in(image, std::ios::binary);
  if (!in) throw DiscError("cannot read " + image.string());
  return HexSha256Of(in);
}

// The same text for the same unchanged file, another after any write to it.
std::string IdentityHash(const fs::path& image) {
  // The identity joins device, inode, size and modification time to the nanosecond. A rewrite of
  // the file, or a copy of it elsewhere, therefore gives a different text even at the same size.
  struct stat status {};
  if (::stat(image.c_str(), &status) != 0) throw DiscError("cannot read " + image.string());
  std::istringstream identity(std::to_string(status.st_dev) + ' ' + std::to_string(status.st_ino) +
                              ' ' + std::to_string(status.st_size) + ' ' +
                              std::to_string(status.st_mtim.tv_sec) + '.' +
                              std::to_string(status.st_mtim.tv_nsec));
  return HexSha256Of(identity);
}

// Written beside its final name and renamed, so that a reader never sees half a file.
void WriteAtomically(const fs::path& file, const std::string& text) {
  // The process id stops two players that write the same record from sharing one partial file. The
  // rename then replaces any earlier record as a whole.
  const fs::path partial = file.string() + ".partial-" + std::to_string(::getpid());
  std::ofstream(partial, std::ios::binary) << text;
  fs::rename(partial, file);
}

// Disc images are rare: libarchive is opened on the first one.
struct Archive {
  decltype(&archive_read_new) read_new = nullptr;
  decltype(&archive_read_free) read_free = nullptr;
  decltype(&archive_read_support_format_iso9660) support_iso9660 = nullptr;
  decltype(&archive_read_open_filename) open_filename = nullptr;
  decltype(&archive_read_next_header) next_header = nullptr;
  decltype(&archive_read_data_block) data_block = nullptr;
  decltype(&archive_error_string) error_string = nullptr;
  decltype(&archive_format) format = nullptr;
  decltype(&archive_entry_pathname_utf8) pathname_utf8 = nullptr;
  decltype(&archive_entry_pathname) pathname = nullptr;
  decltype(&archive_entry_hardlink) hardlink = nullptr;
  decltype(&archive_entry_filetype) filetype = nullptr;
  std::string error;
};

const Archive& LoadArchive() {
  // The library is resolved once per process. A failure is kept in error and thrown again on every
  // call, without trying to load the library again.
  static const Archive api = [] {
    services::RuntimeLibrary library("libarchive.so.13");
    Archive loaded;
    library.Find("archive_read_new", loaded.read_new);
    library.Find("archive_read_free", loaded.read_free);
    library.Find("archive_read_support_format_iso9660", loaded.support_iso9660);
    library.Find("archive_read_open_filename", loaded.open_filename);
    library.Find("archive_read_next_header", loaded.next_header);
    library.Find("archive_read_data_block", loaded.data_block);
    library.Find("archive_error_string", loaded.error_string);
    library.Find("archive_format", loaded.format);
    library.Find("archive_entry_pathname_utf8", loaded.pathname_utf8);
    library.Find("archive_entry_pathname", loaded.pathname);
    library.Find("archive_entry_hardlink", loaded.hardlink);
    library.Find("archive_entry_filetype", loaded.filetype);
    loaded.error = library.Error();
    return loaded;
  }();
  if (!api.error.empty()) throw DiscError("disc images cannot be read: " + api.error);
  return api;
}

using ArchivePointer = std::unique_ptr<archive, decltype(Archive::read_free)>;

// The entry's place below `root`; nothing for a name that would leave it.
std::optional<fs::path> Destination(const fs::path& root, const char* name) {
  // A null name, which hardlink returns for an entry that is not a link, means there is no
  // destination.
  if (name == nullptr) return std::nullopt;
  // relative_path drops any root, and normalizing folds the dot steps. So "/a/../../etc" becomes
  // "../etc", which is rejected below, while "/a/./b" becomes "a/b".
  const fs::path relative = fs::path(name).relative_path().lexically_normal();
  if (relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
  return root / relative;
}

const char* EntryName(const Archive& api, archive_entry* entry) {
  // The UTF-8 name, taken from Joliet where the disc has it, is preferred; the raw name is the
  // fallback.
  const char* utf8 = api.pathname_utf8(entry);
  return utf8 != nullptr ? utf8 : api.pathname(entry);
}

void CopyData(const Archive& api, archive* reader, const fs::path& file) {
  std::ofstream out(file, std::ios::binary);
  const void* block = nullptr;
  std::size_t size = 0;
  la_int64_t offset = 0;
  int status;
  // Each block comes with its offset in the file, so the stream seeks to that offset before
  // writing it.
  while ((status = api.data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
    out.seekp(offset);
    out.write(static_cast<const char*>(block), static_cast<std::streamsize>(size));
  }
  // Only ARCHIVE_EOF ends the data cleanly; any other status stops with libarchive's message.
  if (status != ARCHIVE_EOF) throw DiscError(api.error_string(reader));
  if (!out) throw DiscError("cannot write " + file.string());
}

void Unpack(const fs::path& image, const fs::path& root) {
  const Archive& api = LoadArchive();
  ArchivePointer reader(api.read_new(), api.read_free);
  api.support_iso9660(reader.get());
  const std::string not_iso = image.string() + " is not an ISO 9660 disc image";
  // Only the ISO 9660 reader is enabled, and the file is read in 1 MiB blocks. A failure to open
  // means the file cannot be read or is not such an image.
  if (api.open_filename(reader.get(), image.c_str(), 1 << 20) != ARCHIVE_OK) {
    throw DiscError(not_iso);
  }
  // The root is made up front, so an image with no usable entries still unpacks to a folder.
  fs::create_directories(root);
  archive_entry* entry = nullptr;
  int status;
  while ((status = api.next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    const auto destination = Destination(root, EntryName(api, entry));
    if (!destination) continue;
    fs::create_directories(destination->parent_path());
    // A hard link is copied from its target, which an earlier entry must already have unpacked.
    // Entries that are neither links, folders nor regular files are skipped.
    if (const auto target = Destination(root, api.hardlink(entry))) {
      fs::copy_file(*target, *destination, fs::copy_options::overwrite_existing);
    } else if (api.filetype(entry) == AE_IFDIR) {
      fs::create_directories(*destination);
    } else if (api.filetype(entry) == AE_IFREG) {
      CopyData(api, reader.get(), *destination);
    }
  }
  // The format is known only after the headers are read, so it is checked after the loop. The base
  // mask keeps only the format family, so every ISO 9660 variant passes.
  if (status != ARCHIVE_EOF ||
      (api.format(reader.get()) & ARCHIVE_FORMAT_BASE_MASK) != ARCHIVE_FORMAT_ISO9660) {
    throw DiscError(not_iso);
  }
}

}  // namespace

fs::path DiscCacheFolder(const services::EnvironmentLookup& environment) {
  // Only an absolute XDG_CACHE_HOME is used. A relative one falls through to HOME, and without
  // HOME the folder is /tmp/.cache/orvessa.
  if (const auto cache = environment("XDG_CACHE_HOME"); cache && fs::path(*cache).is_absolute()) {
    return fs::path(*cache) / "orvessa";
  }
  return fs::path(environment("HOME").value_or("/tmp")) / ".cache" / "orvessa";
}

bool IsDiscImageName(const fs::path& file) {
  std::string extension = file.extension().string();
  // ASCII lower-casing makes "DISC.ISO" and "disc.Iso" both match.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".iso";
}

fs::path UnpackDiscImage(const fs::path& image, const fs::path& cache) {
  // The identity record, when present, holds the content hash, so an unchanged image is not hashed
  // in full again.
  const fs::path known = cache / "disc-identities" / IdentityHash(image);
  std::string hash;
  if (std::ifstream in{known}) in >> hash;
  // A missing or empty record falls back to hashing the whole image.
  if (hash.empty()) hash = ContentHash(image);
  const fs::path root = cache / "discs" / hash;
  try {
    if (!fs::is_directory(root)) {
      // Unpacking goes into a folder named for this process, first cleared of anything an earlier
      // run with the same id left behind.
      const fs::path partial = root.string() + ".partial-" + std::to_string(::getpid());
      fs::remove_all(partial);
      try {
        Unpack(image, partial);
      } catch (...) {
        fs::remove_all(partial);
        throw;
      }
      std::error_code error;
      // The rename makes the whole disc appear at once, so a reader sees either no root or a
      // complete one.
      fs::rename(partial, root, error);
      // Another start of the same image may have finished first.
      if (error) {
        fs::remove_all(partial);
        if (!fs::is_directory(root)) throw fs::filesystem_error("rename", partial, root, error);
      }
    }
    fs::create_directories(known.parent_path());
    // The record is rewritten on every call, including when the folder already existed.
    WriteAtomically(known, hash);
  } catch (const fs::filesystem_error& e) {
    throw DiscError(std::string("cannot unpack the disc image: ") + e.what());
  }
  return root;
}

}  // namespace orvessa::app
