/*
 * Backs the two command-line tools, each returning a process exit code: one prints a
 * presentation's project as JSON indented by two, the other extracts its files into a folder.
 */
#include "app/dump_and_extract.h"

#include <optional>

#include "container/container_error.h"
#include "container/presentation_file.h"
#include "container/project_json.h"

namespace orvessa::app {

std::string LoadFailureText(const std::string& detail) {
  return "Application could not be intialized, run the application again or recompile your "
         "Orvessa\u2122 project.\r\n\r\nDetailed Error:\r\n" +
         detail;
}

int DumpCommand(const std::string& file, std::ostream& out, std::ostream& err) {
  try {
    const auto presentation = container::OpenPresentationFile(file);
    out << container::ProjectToJson(presentation.project).dump(2) << '\n';
    return 0;
  } catch (const std::exception& e) {
    err << LoadFailureText(e.what()) << '\n';
    return 1;
  }
}

int ExtractCommand(const std::string& file, const std::string& dir, std::ostream& err) {
  // Held outside the try so the two failures can be told apart: a load failure gets the loader's
  // full warning, while an extraction failure gets only an "orvessa: " prefix.
  std::optional<container::PresentationFile> presentation;
  try {
    presentation.emplace(container::OpenPresentationFile(file));
  } catch (const std::exception& e) {
    err << LoadFailureText(e.what()) << '\n';
    return 1;
  }
  try {
    // Warnings are printed as they come, do not stop extraction and leave the exit code at 0.
    container::ExtractPresentation(*presentation, dir, [&err](const std::string& warning) {
      err << "orvessa: " << warning << '\n';
    });
    return 0;
  } catch (const std::exception& e) {
    err << "orvessa: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace orvessa::app
