/*
 * Converts between a presentation executable and a project folder. OpenPresentationFile reads the
 * appended block, the RCDATA resources and the PDATA project, and gives each resource a file name.
 * ExtractPresentation checks free space, writes each resource into a folder with a fallback name
 * when the folder refuses one, and then writes project JSON listing only what was written.
 * PackPresentation reads that JSON back, encodes the project into the PDATA container, and writes
 * a new executable with each listed file as a resource.
 */
#include "container/presentation_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "container/appended_block.h"
#include "container/container_error.h"
#include "container/container_writer.h"
#include "container/pe_writer.h"
#include "container/project_json.h"
#include "container/record_dispatcher.h"
#include "container/record_encoder.h"
#include "container/resource_files.h"
#include "services/codepage.h"
#include "services/file_errors.h"
#include "services/folder_files.h"

namespace orvessa::container {
namespace {

std::string ProjectJsonText(const Project& project) {
  return ProjectToJson(project).dump(2) + "\n";
}

services::FolderFiles OpenFolder(const std::filesystem::path& dir) {
  try {
    // The user named the folder, so a link there is theirs to follow.
    return services::FolderFiles(dir, services::FolderLink::kFollow);
  } catch (const std::system_error& e) {
    throw ContainerError("Cannot open folder \"" + dir.string() + "\": " + e.code().message());
  }
}

std::string WriteFailure(const services::FolderFiles& folder, const std::string& name,
                         std::error_code error) {
  return services::FileWriteError((folder.path() / name).string(), error.value()).what();
}

void WriteFile(const services::FolderFiles& folder, const std::string& name,
               std::string_view bytes) {
  if (const std::error_code error = folder.Write(name, bytes)) {
    throw ContainerError(WriteFailure(folder, name, error));
  }
}

// A resource's bytes as the folder takes them: copied from the presentation file by the kernel
// where they lie in it, so that they never pass through this process.
class ResourceBytes {
 public:
  ResourceBytes(const PeResources& resources, std::string_view bytes)
      : bytes_(bytes), range_(resources.FileRangeOf(bytes)) {}

  std::error_code WriteTo(const services::FolderFiles& folder, const std::string& name) const {
    // A range exists only when the resources came from a mapped file; otherwise the bytes are
    // written from memory.
    return range_ ? folder.Write(name, *range_) : folder.Write(name, bytes_);
  }

 private:
  std::string_view bytes_;
  std::optional<services::FileRange> range_;
};

// Writes the resource under `file`; false, after a warning, when the folder refuses the name.
bool TryWriteResource(const services::FolderFiles& folder, const std::string& file,
                      const ResourceBytes& bytes, const ExtractWarning& warn) {
  // Resource file names are CP1256; the host name is their UTF-8 form.
  const std::string host_name = services::Cp1256ToUtf8(file);
  const std::error_code error = bytes.WriteTo(folder, host_name);
  if (!error) return true;
  const std::string failure = WriteFailure(folder, host_name, error);
  // Only errors that IsNameError accepts leave room for another name; any other failure ends the
  // whole extraction.
  if (!services::IsNameError(error)) throw ContainerError(failure);
  warn(failure);
  return false;
}

// The name the resource was written under: its own, or when the folder refuses that name, the
// plain one; nothing when the folder refuses both.
std::optional<std::string> WriteResource(const services::FolderFiles& folder,
                                         const ResourceRef& ref, const ResourceBytes& bytes,
                                         std::set<std::string>& taken, const ExtractWarning& warn) {
  if (TryWriteResource(folder, ref.file, bytes, warn)) return ref.file;
  const std::string plain = PlainResourceFileName(ref, taken);
  // The plain name is reserved even if writing under it fails, so no later call sees it as free.
  taken.insert(plain);
  const std::string resource = services::Cp1256ToUtf8(ref.name);
  if (TryWriteResource(folder, plain, bytes, warn)) {
    warn("Resource " + resource + " is written as \"" + services::Cp1256ToUtf8(plain) +
         "\" instead.");
    return plain;
  }
  warn("Resource " + resource + " is left out of " + std::string(kProjectJsonName) + ".");
  return std::nullopt;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContainerError("Cannot open file \"" + path.string() + "\".");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

PresentationFile OpenPresentationFile(const std::filesystem::path& path) {
  std::optional<std::string> payload;
  // When ReadAppendedBlock reports no block, payload stays empty, and so does the project's
  // appended_payload.
  if (std::string block; ReadAppendedBlock(path, block)) payload = std::move(block);

  PresentationFile file{PeResources::Open(path), {}};
  const auto pdata = file.resources.FindRcData("PDATA");
  if (!pdata) throw ContainerError("Resource PDATA not found");
  file.project = LoadProject(*pdata);

  const std::vector<std::string> names = file.resources.RcDataNames();
  std::vector<std::string_view> bytes;
  bytes.reserve(names.size());
  // Bytes are gathered in the order of RcDataNames, so the two lists line up for
  // NameResourceFiles.
  for (const std::string& name : names) bytes.push_back(*file.resources.FindRcData(name));
  file.project.resources = NameResourceFiles(file.project, names, bytes);
  file.project.appended_payload = std::move(payload);
  return file;
}

void ExtractPresentation(const PresentationFile& file, const std::filesystem::path& dir,
                         const ExtractWarning& warn, const services::FreeSpaceQuery& free_space) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    throw ContainerError("Cannot create folder \"" + dir.string() + "\": " + error.message());
  }
  const services::FolderFiles folder = OpenFolder(dir);

  // The space needed is the JSON text of the full project plus every resource's size, checked
  // before any file is written.
  std::uintmax_t total = ProjectJsonText(file.project).size();
  for (const ResourceRef& ref : file.project.resources) {
    total += file.resources.FindRcData(ref.name)->size();
  }
  services::RequireFreeSpace(total, folder.path(), free_space);

  // taken starts with the JSON name and every file name the project already uses, and is passed to
  // PlainResourceFileName for each fallback.
  std::set<std::string> taken{std::string(kProjectJsonName)};
  for (const ResourceRef& ref : file.project.resources) taken.insert(ref.file);
  // written keeps every other field of the project; only resources actually written are added
  // back, under the name used.
  Project written = file.project;
  written.resources.clear();
  for (const ResourceRef& ref : file.project.resources) {
    const ResourceBytes bytes(file.resources, *file.resources.FindRcData(ref.name));
    const auto name = WriteResource(folder, ref, bytes, taken, warn);
    if (name) written.resources.push_back({ref.name, *name});
  }
  WriteFile(folder, std::string(kProjectJsonName), ProjectJsonText(written));
}

void PackPresentation(const std::filesystem::path& project_json, const std::filesystem::path& out) {
  const std::string json_text = ReadWholeFile(project_json);
  nlohmann::ordered_json json;
  try {
    // Parsing into ordered_json keeps the keys in file order.
    json = nlohmann::ordered_json::parse(json_text);
  } catch (const nlohmann::ordered_json::parse_error& e) {
    throw ContainerError(project_json.string() + ": not valid JSON: " + e.what());
  }
  const Project project = ProjectFromJson(json);

  // The key comes from ChooseScrambleKey over the raw JSON text, and EncodeProject runs with
  // whatever key WriteContainer passes to the callback.
  const std::string container = WriteContainer(
      [&](ScrambleKey key) { return EncodeProject(project, key); }, ChooseScrambleKey(json_text));

  // PDATA goes in as bytes in memory; every other resource is a path streamed from disk at write
  // time.
  std::vector<ResourceEntry> entries{{"PDATA", container}};
  const std::filesystem::path base = project_json.parent_path();
  for (const ResourceRef& ref : project.resources) {
    // Resource files are found beside the JSON file, their CP1256 names turned into host UTF-8
    // names as on extraction.
    entries.push_back({ref.name, base / services::Cp1256ToUtf8(ref.file)});
  }
  // A file always carries a block: without one its last bytes would read as a damaged trailer.
  WritePresentationExe(out, entries, project.appended_payload.value_or("0"));
}

}  // namespace orvessa::container
