#pragma once

#include <filesystem>

#include "container/pe_resources.h"
#include "container/project.h"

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

// Writes every resource but the project into `dir` under the names of `project.resources`,
// and the project itself as "project.json", so that the folder packs back into the same
// presentation. Creates `dir` when missing.
void ExtractPresentation(const PresentationFile& file, const std::filesystem::path& dir);

// Builds a presentation executable from a project description and the media files it names
// (relative to the description). Throws ContainerError naming the bad field or file; `out` is
// then left as it was.
void PackPresentation(const std::filesystem::path& project_json, const std::filesystem::path& out);

}  // namespace orvessa::container
