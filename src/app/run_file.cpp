/*
 * Decides what opening a file should do here, and helps with addresses, parameter splitting and
 * the desktop's opener. ClassifyFile tests in this order: existence, whether the path is a regular
 * file, the MZ executable signature, and for executables whether a PDATA resource marks a
 * presentation. Files without the signature fall back to the extension list.
 */
#include "app/run_file.h"

#include <QProcess>
#include <QStandardPaths>
#include <exception>
#include <fstream>

#include "container/pe_resources.h"
#include "objects/qt_text.h"
#include "text/ascii_case.h"

namespace orvessa::app {
namespace {

// Compared after ASCII lower-casing, so ".EXE" counts too.
constexpr std::string_view kProgramExtensions[] = {".exe", ".com", ".bat", ".cmd", ".pif", ".scr"};

// An empty or one-byte file fails the read and gives false.
bool StartsWithMz(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[2] = {};
  return in.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

// Any exception while opening the file or reading its resources counts as no project.
bool HasProject(const std::filesystem::path& file) {
  try {
    return container::PeResources::Open(file).FindRcData("PDATA").has_value();
  } catch (const std::exception&) {
    return false;  // no executable the resource reader can read
  }
}

}  // namespace

FileLaunch ClassifyFile(const std::filesystem::path& host_file) {
  std::error_code error;
  // The error_code overloads keep an unreadable path from throwing. On an error, exists gives
  // false, so the file is reported as missing.
  if (!std::filesystem::exists(host_file, error)) return FileLaunch::kMissing;
  if (!std::filesystem::is_regular_file(host_file, error)) return FileLaunch::kDocument;
  // Content decides before the name does: "setup.dat" starting with MZ and holding PDATA is a
  // presentation, and without PDATA it is a Windows program.
  if (StartsWithMz(host_file)) {
    return HasProject(host_file) ? FileLaunch::kPresentation : FileLaunch::kWindowsProgram;
  }
  // A file without MZ but named ".bat" or ".exe" still counts as a Windows program.
  const std::string extension = text::AsciiLower(host_file.extension().string());
  for (std::string_view program : kProgramExtensions) {
    if (extension == program) return FileLaunch::kWindowsProgram;
  }
  return FileLaunch::kDocument;
}

bool IsAddress(std::string_view target) {
  const std::string lower = text::AsciiLower(target);
  return lower.find("://") != std::string::npos || lower.starts_with("mailto:");
}

QStringList SplitParameters(std::string_view parameters) {
  // Decoded from Windows-1256 first; QProcess::splitCommand then handles the quotes.
  return QProcess::splitCommand(objects::FromCp1256(parameters));
}

std::optional<QString> DesktopOpener() {
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  // findExecutable gives an empty string when xdg-open is not on the PATH.
  if (opener.isEmpty()) return std::nullopt;
  return opener;
}

}  // namespace orvessa::app
