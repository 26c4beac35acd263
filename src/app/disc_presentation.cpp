/*
 * Chooses which presentation on a disc to start. It prefers the program that autorun.inf opens,
 * and otherwise takes the single presentation executable in the disc's root. Names from
 * autorun.inf are resolved as D: paths through a drive table built on the root. A file counts as a
 * presentation when the container reader opens it.
 */
#include "app/disc_presentation.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "container/presentation_file.h"
#include "services/codepage.h"
#include "services/dos_paths.h"
#include "services/ini_document.h"

namespace orvessa::app {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program of an "open" command line: quoted, or up to the first blank.
std::string ProgramOf(const std::string& command) {
  // Leading blanks are skipped. '"My Show.exe" /x' gives My Show.exe, 'setup.exe /s' gives
  // setup.exe, and an unclosed quote takes the rest of the line.
  const auto start = command.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  if (command[start] == '"') {
    const auto close = command.find('"', start + 1);
    return command.substr(start + 1, close == std::string::npos ? close : close - start - 1);
  }
  return command.substr(start, command.find_first_of(" \t", start) - start);
}

std::optional<fs::path> AutorunProgram(const services::DosPaths& disc) {
  const fs::path autorun = disc.ToHost("D:\\autorun.inf");
  if (!fs::is_regular_file(autorun)) return std::nullopt;
  // A missing open entry in [autorun], like a missing autorun.inf, means no program rather than an
  // error.
  const auto open = services::IniDocument(ReadWhole(autorun)).Read("autorun", "open");
  if (!open) return std::nullopt;
  const std::string program = ProgramOf(*open);
  if (program.empty()) return std::nullopt;
  const fs::path file = disc.ToHost("D:\\" + program);
  // A named file that is missing is an error. The name is converted from Windows-1256 for the
  // message.
  if (!fs::is_regular_file(file)) {
    throw DiscError("autorun.inf names " + services::Cp1256ToUtf8(program) +
                    ", which is not on the disc");
  }
  return file;
}

}  // namespace

bool IsPresentationFile(const fs::path& file) {
  // Any exception from opening counts as "not a presentation".
  try {
    container::OpenPresentationFile(file);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

namespace {

std::vector<fs::path> PresentationsInRoot(const fs::path& root) {
  std::vector<fs::path> found;
  // Only the root's own entries are examined, and .exe is matched in any letter case.
  for (const auto& entry : fs::directory_iterator(root)) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension == ".exe" && entry.is_regular_file() && IsPresentationFile(entry.path())) {
      found.push_back(entry.path());
    }
  }
  // Sorting keeps both the choice and the list in the error message the same from run to run.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

fs::path FindDiscPresentation(const fs::path& root) {
  services::DriveTableConfig config;
  config.presentation_folder = root;
  const services::DosPaths disc{services::DriveTable(config)};
  // Many discs open a launcher program of their own; its presentation lies beside it.
  if (auto program = AutorunProgram(disc); program && IsPresentationFile(*program)) {
    return *program;
  }

  const auto candidates = PresentationsInRoot(root);
  if (candidates.size() == 1) return candidates.front();
  if (candidates.empty()) {
    throw DiscError("no presentation in " + root.string() + " (no autorun.inf names one)");
  }
  std::string message = "several presentations in " + root.string() + ", name one:";
  for (const auto& candidate : candidates) message += "\n  " + candidate.string();
  throw DiscError(message);
}

}  // namespace orvessa::app
