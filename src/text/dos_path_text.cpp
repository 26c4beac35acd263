#include "text/dos_path_text.h"

namespace orvessa::text {
namespace {

// Index of the first character of the file name.
std::size_t NameStart(std::string_view path) {
  const auto last = path.find_last_of("\\:");
  return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace

std::string FileBaseName(std::string_view path) {
  const std::string_view name = path.substr(NameStart(path));
  return std::string(name.substr(0, name.find('.')));
}

std::string FileExtFromFirstDot(std::string_view path) {
  const std::string_view name = path.substr(NameStart(path));
  const auto dot = name.find('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string FileNamePart(std::string_view path) {
  return std::string(path.substr(NameStart(path)));
}

std::string FileExtFromLastDot(std::string_view path) {
  const std::string_view name = path.substr(NameStart(path));
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string PathWithoutDrive(std::string_view path) {
  std::size_t folder_end = NameStart(path);
  // A root folder keeps its "\" ('C:\' rather than 'C:'), so that the drive goes with it below.
  const bool root = folder_end >= 2 && path[folder_end - 1] == '\\' && path[folder_end - 2] == ':';
  if (folder_end > 0 && !root) --folder_end;
  const std::string_view folder = path.substr(0, folder_end);
  const auto first = folder.find('\\');
  return std::string(first == std::string_view::npos ? folder : folder.substr(first + 1));
}

}  // namespace orvessa::text
