#include "container/resource_files.h"

#include <charconv>
#include <set>
#include <string>

#include "container/project_queries.h"
#include "script/text/ascii_case.h"
#include "script/text/dos_path_text.h"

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

// A host file name that cannot climb out of the folder or hide: no separators, no control
// characters, not "." or "..", no leading dot.
std::string SafeComponent(std::string_view name) {
  std::string out;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    out.push_back(byte < 0x20 || c == '/' || c == '\\' || c == ':' ? '_' : c);
  }
  while (!out.empty() && out.front() == '.') out.erase(out.begin());
  return out;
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
    if (file.empty()) file = SafeComponent(name);
    // Two embedded files may share a name; the resource name keeps them apart.
    if (taken.contains(file)) file = SafeComponent(name) + "-" + file;
    taken.insert(file);
    refs.push_back({name, file});
  }
  return refs;
}

}  // namespace orvessa::container
