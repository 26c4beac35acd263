// Any fields must load into a Project or fail with a ContainerError, and a loaded project must
// dump to JSON. It must come back equal from that dump and, when the writer can store it, from
// the container written.
// The input holds the fields unscrambled, each ended as FuzzedDataProvider's random-length
// strings are (a backslash is written twice; one before any other byte ends the field), and its
// last byte chooses the key.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "container/container_error.h"
#include "container/container_writer.h"
#include "container/project_json.h"
#include "container/record_dispatcher.h"
#include "container/record_encoder.h"
#include "container/scramble.h"

namespace {

using namespace orvessa::container;

// The fields numbered as ReadContainer numbers them.
std::optional<Project> Load(FuzzedDataProvider& input, ScrambleKey key) {
  RecordDispatcher dispatcher(key);
  int number = -1;
  try {
    while (input.remaining_bytes() > 0) {
      ++number;
      dispatcher.DispatchField(ScrambleText(input.ConsumeRandomLengthString(), key), number);
    }
  } catch (const ContainerError&) {
    return std::nullopt;
  }
  return std::move(dispatcher.project());
}

// Picture numbers follow the images' picture fields, and both the JSON reader and the writer
// give every image one, so an image whose record ends before that field cannot come back equal.
bool HasImageWithoutPicture(const Project& project) {
  for (const Page& page : project.pages) {
    for (const Object& object : page.objects) {
      const auto* image = std::get_if<ImageObject>(&object.data);
      if (image != nullptr && image->picture_number == 0) return true;
    }
  }
  return false;
}

void CheckJsonRoundTrip(const Project& project, const std::string& dump) {
  if (ProjectFromJson(nlohmann::ordered_json::parse(dump)) != project) __builtin_trap();
}

void CheckContainerRoundTrip(const Project& project, ScrambleKey key) {
  std::string container;
  try {
    container = WriteContainer([&](ScrambleKey k) { return EncodeProject(project, k); }, key);
  } catch (const ContainerError&) {
    return;  // a project that no key can store
  }
  if (LoadProject(container) != project) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const ScrambleKey key{input.ConsumeIntegralInRange<std::uint8_t>(1, kLastScrambleKey)};
  const std::optional<Project> project = Load(input, key);
  if (!project) return 0;
  const std::string dump = ProjectToJson(*project).dump();
  if (HasImageWithoutPicture(*project)) return 0;
  CheckJsonRoundTrip(*project, dump);
  CheckContainerRoundTrip(*project, key);
  return 0;
}
