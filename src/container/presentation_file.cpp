#include "container/presentation_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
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

namespace orvessa::container {
namespace {

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw ContainerError("Cannot write file \"" + path.string() + "\".");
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
  if (std::string block; ReadAppendedBlock(path, block)) payload = std::move(block);

  PresentationFile file{PeResources::Open(path), {}};
  const auto pdata = file.resources.FindRcData("PDATA");
  if (!pdata) throw ContainerError("Resource PDATA not found");
  file.project = LoadProject(*pdata);

  const std::vector<std::string> names = file.resources.RcDataNames();
  std::vector<std::string_view> bytes;
  bytes.reserve(names.size());
  for (const std::string& name : names) bytes.push_back(*file.resources.FindRcData(name));
  file.project.resources = NameResourceFiles(file.project, names, bytes);
  file.project.appended_payload = std::move(payload);
  return file;
}

void ExtractPresentation(const PresentationFile& file, const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    throw ContainerError("Cannot create folder \"" + dir.string() + "\": " + error.message());
  }
  for (const ResourceRef& ref : file.project.resources) {
    WriteFile(dir / services::Cp1256ToUtf8(ref.file), *file.resources.FindRcData(ref.name));
  }
  WriteFile(dir / kProjectJsonName, ProjectToJson(file.project).dump(2) + "\n");
}

void PackPresentation(const std::filesystem::path& project_json, const std::filesystem::path& out) {
  const std::string json_text = ReadWholeFile(project_json);
  nlohmann::ordered_json json;
  try {
    json = nlohmann::ordered_json::parse(json_text);
  } catch (const nlohmann::ordered_json::parse_error& e) {
    throw ContainerError(project_json.string() + ": not valid JSON: " + e.what());
  }
  const Project project = ProjectFromJson(json);

  const std::string container = WriteContainer(
      [&](ScrambleKey key) { return EncodeProject(project, key); }, ChooseScrambleKey(json_text));

  std::vector<ResourceEntry> entries{{"PDATA", container}};
  const std::filesystem::path base = project_json.parent_path();
  for (const ResourceRef& ref : project.resources) {
    entries.push_back({ref.name, base / services::Cp1256ToUtf8(ref.file)});
  }
  // A file always carries a block: without one its last bytes would read as a damaged trailer.
  WritePresentationExe(out, entries, project.appended_payload.value_or("0"));
}

}  // namespace orvessa::container
