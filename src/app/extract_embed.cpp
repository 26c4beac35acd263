/*
 * Unpacks files embedded as raw resources of the presentation into a folder, and deletes them
 * again. Entry i of the list, counted from 0, pairs with resource "DATAE" + (i + 1). The files to
 * write are gathered first, so their total size can be checked against free space before anything
 * is written. Each file is then written through a folder handle that refuses links.
 */
#include "app/extract_embed.h"

#include <algorithm>

#include "services/codepage.h"
#include "services/debug_log.h"
#include "services/folder_files.h"
#include "text/ascii_case.h"
#include "text/dos_path_text.h"

namespace orvessa::app {
namespace {

bool IsCursorFile(std::string_view entry) {
  // The extension is taken from the first dot: "arrow.cur" counts, but "arrow.old.cur" gives
  // ".old.cur" and does not.
  const std::string extension = text::AsciiLower(text::FileExtFromFirstDot(entry));
  return extension == ".cur" || extension == ".ani";
}

bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Bytes from 0x80 up are code-page characters and pass.
  return byte < 0x20 || byte == 0x7F;
}

// Entry n of the list, with the bytes of its resource "DATAE" + n.
struct EmbeddedFile {
  int number;
  std::string_view entry;
  std::string_view bytes;
};

// The files the walk takes, up to the first missing resource.
std::vector<EmbeddedFile> FilesToExtract(const std::vector<std::string>& entries, bool extract_all,
                                         const ResourceLookup& resource) {
  std::vector<EmbeddedFile> files;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Skipped entries are never looked up, so when only cursors are wanted, a missing resource for
    // another entry never stops the walk.
    if (!extract_all && !IsCursorFile(entries[i])) continue;
    const int n = static_cast<int>(i) + 1;
    const auto bytes = resource("DATAE" + std::to_string(n));
    // For example, three entries with only DATAE1 and DATAE3 present give just file 1 when every
    // file is wanted.
    if (!bytes) break;
    files.push_back({n, entries[i], *bytes});
  }
  return files;
}

bool WriteEmbeddedFile(const services::FolderFiles& folder, const EmbeddedFile& file) {
  const auto name = ExtractedFileName(file.entry);
  if (!name) {
    services::DebugLine(services::DebugChannel::kLoader,
                        "embedded file name refused: " + services::Cp1256ToUtf8(file.entry));
    return false;
  }
  if (const std::error_code error = folder.Write(name->string(), file.bytes)) {
    services::DebugLine(
        services::DebugChannel::kLoader,
        "cannot write " + (folder.path() / *name).string() + ": " + error.message());
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> ExtractedFileName(std::string_view entry) {
  const std::string part = text::FileNamePart(entry);
  // Control bytes are checked on the raw bytes; "/" is checked afterwards, on the converted name.
  if (std::any_of(part.begin(), part.end(), IsControlByte)) return std::nullopt;
  const std::string name = services::Cp1256ToUtf8(part);
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    return std::nullopt;
  }
  return std::filesystem::path(name);
}

void ExtractEmbed(const std::vector<std::string>& entries, bool extract_all,
                  const std::filesystem::path& folder, const ResourceLookup& resource,
                  const ExtractProgress& progress, const services::FreeSpaceQuery& free_space) {
  std::error_code ignored;  // an existing folder is fine, a missing one fails to open below
  std::filesystem::create_directories(folder, ignored);
  std::optional<services::FolderFiles> files;
  try {
    files.emplace(folder, services::FolderLink::kRefuse);
  } catch (const std::system_error& error) {
    services::DebugLine(
        services::DebugChannel::kLoader,
        std::string("nothing extracted, the folder is a link or cannot be opened: ") +
            error.what());
    return;
  }
  const std::vector<EmbeddedFile> to_extract = FilesToExtract(entries, extract_all, resource);
  std::uintmax_t total = 0;
  for (const EmbeddedFile& file : to_extract) total += file.bytes.size();
  // Throws before the first write when space runs short; the caller gets the exception.
  services::RequireFreeSpace(total, files->path(), free_space);

  // Every entry is counted, even when only cursors are written, plus one: with 3 entries and entry
  // 2 written, progress gets (4, 2).
  const int maximum = static_cast<int>(entries.size()) + 1;
  for (const EmbeddedFile& file : to_extract) {
    // When every file is wanted, a failed write is passed over and progress still moves. When only
    // cursors are wanted, the first failure ends the run and later cursors stay unwritten.
    if (!WriteEmbeddedFile(*files, file) && !extract_all) return;
    progress(maximum, file.number);
  }
}

void DeleteExtractedFiles(const std::vector<std::string>& entries,
                          const std::filesystem::path& folder) {
  std::optional<services::FolderFiles> files;
  try {
    files.emplace(folder, services::FolderLink::kRefuse);
  } catch (const std::system_error&) {
    return;  // missing, or a link that was never written through
  }
  for (const std::string& entry : entries) {
    // Entries whose names are refused are passed over, as ExtractEmbed never wrote them.
    if (const auto name = ExtractedFileName(entry)) files->Remove(name->string());
  }
}

}  // namespace orvessa::app
