#include "app/extract_embed.h"

#include <fstream>

#include "script/text/ascii_case.h"
#include "script/text/dos_path_text.h"
#include "services/codepage.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

bool IsCursorFile(std::string_view entry) {
  const std::string extension = text::AsciiLower(text::FileExtFromFirstDot(entry));
  return extension == ".cur" || extension == ".ani";
}

bool WriteEmbeddedFile(const std::filesystem::path& folder, std::string_view entry,
                       std::string_view bytes) {
  const auto name = ExtractedFileName(entry);
  if (!name) {
    services::DebugLine("loader", "embedded file name refused: " + services::Cp1256ToUtf8(entry));
    return false;
  }
  std::ofstream out(folder / *name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) services::DebugLine("loader", "cannot write " + (folder / *name).string());
  return static_cast<bool>(out);
}

}  // namespace

std::optional<std::filesystem::path> ExtractedFileName(std::string_view entry) {
  const std::string name = services::Cp1256ToUtf8(text::FileNamePart(entry));
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    return std::nullopt;
  }
  return std::filesystem::path(name);
}

void ExtractEmbed(const std::vector<std::string>& entries, bool extract_all,
                  const std::filesystem::path& folder, const ResourceLookup& resource,
                  const ExtractProgress& progress) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const int maximum = static_cast<int>(entries.size()) + 1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!extract_all && !IsCursorFile(entries[i])) continue;
    const int n = static_cast<int>(i) + 1;
    const auto bytes = resource("DATAE" + std::to_string(n));
    if (!bytes) return;
    if (!WriteEmbeddedFile(folder, entries[i], *bytes) && !extract_all) return;
    progress(maximum, n);
  }
}

void DeleteExtractedFiles(const std::vector<std::string>& entries,
                          const std::filesystem::path& folder) {
  for (const std::string& entry : entries) {
    const auto name = ExtractedFileName(entry);
    std::error_code ignored;
    if (name) std::filesystem::remove(folder / *name, ignored);
  }
}

}  // namespace orvessa::app
