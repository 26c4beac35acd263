#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "container/pe_resources.h"
#include "container/project.h"
#include "services/free_space.h"

namespace orvessa::container {

// An opened presentation executable: its resources stay mapped for as long as this lives.
struct PresentationFile {
  PeResources resources;
  Project project;  // with `resources` naming the extraction files and the appended payload
};

// Throws ContainerError with the loader's detail text: empty for a container the key search,
// the offset-7 rule or the magic check rejects, "Executable file is corrupted." for a damaged
// appended block.
PresentationFile OpenPresentationFile(const std::filesystem::path& path);

// A line for the user (UTF-8) about a file that was left out.
using ExtractWarning = std::function<void(const std::string&)>;

// Writes every resource but the project into `dir` under the names of `project.resources`,
// and the project itself as "project.json", so that the folder packs back into the same
// presentation. Creates `dir` when missing; links inside it are replaced, never written
// through. A resource whose name the folder refuses goes under its plain resource name, or
// when even that fails, is left out with a warning; "project.json" lists the files as written.
// Throws std::runtime_error with a message for the user when the folder cannot take the files:
// when they would leave less than services::kFreeSpaceMargin free (before anything is
// written), or when a write fails for any other reason than the name.
void ExtractPresentation(const PresentationFile& file, const std::filesystem::path& dir,
                         const ExtractWarning& warn,
                         const services::FreeSpaceQuery& free_space = services::FreeSpace);

// Builds a presentation executable from a project description and the media files it names
// (relative to the description). Throws ContainerError naming the bad field or file; `out` is
// then left as it was.
void PackPresentation(const std::filesystem::path& project_json, const std::filesystem::path& out);

}  // namespace orvessa::container
