#include "container/resource_files.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "container/fnv1a.h"
#include "container/project_queries.h"
#include "services/codepage.h"
#include "text/ascii_case.h"
#include "text/dos_path_text.h"

namespace orvessa::container {
namespace {

// n of a name made of the prefix (any case) and a decimal number, or nothing.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() ||
      !text::AsciiEqualIgnoringCase(name.substr(0, prefix.size()), prefix)) {
    return std::nullopt;
  }
  const std::string_view digits = name.substr(prefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size() || n < 1) return std::nullopt;
  return n;
}

// Linux file systems take at most 255 bytes in one name.
constexpr std::size_t kMaxNameBytes = 255;
// A longer "extension" is part of the name rather than a file type worth keeping.
constexpr std::size_t kMaxExtensionBytes = 16;

// A host file name that cannot climb out of the folder, hide or be cut short: no separators,
// no control characters (a NUL would end the name), not "." or "..", no leading dot.
std::string SafeComponent(std::string_view name) {
  std::string out;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    out.push_back(byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':' ? '_' : c);
  }
  while (!out.empty() && out.front() == '.') out.erase(out.begin());
  return out;
}

// The resource's own name as a file name; resource names are free text, even "..".
std::string ResourceNameComponent(std::string_view resource_name) {
  std::string file = SafeComponent(resource_name);
  return file.empty() ? "resource" : file;
}

std::size_t HostNameBytes(std::string_view cp1256) {
  return services::Cp1256ToUtf8(cp1256).size();
}

// The name itself when its UTF-8 form fits in one host name; else as much of its start as fits
// before "~", eight hex digits of the whole name's hash (so that shortened names stay apart)
// and the extension.
std::string FitHostName(const std::string& name) {
  if (HostNameBytes(name) <= kMaxNameBytes) return name;
  std::string extension = text::FileExtFromLastDot(name);
  if (HostNameBytes(extension) > kMaxExtensionBytes) extension.clear();
  char hash[10];
  std::snprintf(hash, sizeof hash, "~%08x", static_cast<unsigned>(Fnv1a32(name)));
  const std::string tail = hash + extension;

  std::size_t budget = kMaxNameBytes - HostNameBytes(tail);
  std::string start;
  for (const char c : std::string_view(name).substr(0, name.size() - extension.size())) {
    const std::size_t size = HostNameBytes(std::string_view(&c, 1));
    if (size > budget) break;
    budget -= size;
    start.push_back(c);
  }
  return start + tail;
}

// `file` fitted to the host, or when that is taken, prefixed with the resource name (and a
// count, should even that be taken).
std::string UniqueFileName(const std::string& file, std::string_view resource_name,
                           const std::set<std::string>& taken) {
  std::string candidate = FitHostName(file);
  for (int count = 1; taken.contains(candidate); ++count) {
    std::string prefix = ResourceNameComponent(resource_name);
    if (count > 1) prefix += "-" + std::to_string(count);
    candidate = FitHostName(prefix + "-" + file);
  }
  return candidate;
}

bool IsPlainExtension(std::string_view extension) {
  return extension.size() > 1 && extension.size() <= kMaxExtensionBytes &&
         std::all_of(extension.begin() + 1, extension.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

std::string PictureExtensionOfImage(const Project& project, int number) {
  for (const Page& page : project.pages) {
    for (const Object& object : page.objects) {
      const auto* image = std::get_if<ImageObject>(&object.data);
      if (image != nullptr && image->picture_number == number) {
        return text::FileExtFromLastDot(image->picture);
      }
    }
  }
  return {};
}

}  // namespace

std::string_view PictureExtension(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xD8\xFF")) return ".jpg";
  if (bytes.starts_with("\x89PNG")) return ".png";
  if (bytes.starts_with("BM")) return ".bmp";
  if (bytes.starts_with("GIF8")) return ".gif";
  if (bytes.starts_with(std::string_view("\0\0\1\0", 4))) return ".ico";
  return ".bin";
}

std::vector<ResourceRef> NameResourceFiles(const Project& project,
                                           const std::vector<std::string>& rcdata_names,
                                           const std::vector<std::string_view>& rcdata_bytes) {
  const std::vector<std::string> embedded = EmbeddedFileList(project);
  std::set<std::string> taken{std::string(kProjectJsonName)};
  std::vector<ResourceRef> refs;
  for (std::size_t i = 0; i < rcdata_names.size(); ++i) {
    const std::string& name = rcdata_names[i];
    if (text::AsciiEqualIgnoringCase(name, "PDATA")) continue;

    std::string file;
    if (auto n = NumberAfter(name, "DATAE"); n && *n <= static_cast<int>(embedded.size())) {
      file = SafeComponent(text::FileNamePart(embedded[*n - 1]));
    } else if (auto k = NumberAfter(name, "IDATA")) {
      file = SafeComponent(name + PictureExtensionOfImage(project, *k));
    } else if (NumberAfter(name, "BDATAG")) {
      file = name + std::string(PictureExtension(rcdata_bytes[i]));
    } else if (text::AsciiEqualIgnoringCase(name, "SQLite3")) {
      file = "sqlite3.dll";
    }
    if (file.empty()) file = ResourceNameComponent(name);
    // Two embedded files may share a name; the resource name keeps them apart.
    file = UniqueFileName(file, name, taken);
    taken.insert(file);
    refs.push_back({name, file});
  }
  return refs;
}

std::string PlainResourceFileName(const ResourceRef& ref, const std::set<std::string>& taken) {
  const std::string extension = text::FileExtFromLastDot(ref.file);
  const std::string file =
      ResourceNameComponent(ref.name) + (IsPlainExtension(extension) ? extension : "");
  return UniqueFileName(file, ref.name, taken);
}

}  // namespace orvessa::container
