/*
 * Builds the shared runtime. The registry object gets a function that opens its store rather than
 * an open store. The random generator is seeded from the steady clock. The variable store gets an
 * index evaluator that calls back into expression evaluation on this runtime.
 */
#include "script/runtime.h"

#include <chrono>

#include "script/evaluate.h"
#include "services/dos_paths.h"
#include "services/registry_seeds.h"

namespace orvessa::script {
namespace {

std::unique_ptr<services::RegistryStore> OpenRegistryStore(Host& host) {
  const services::DosPaths& paths = host.Paths();
  const auto drive_c = paths.Drives().Root('C');
  // Without a C: drive there is nowhere to keep the registry file, so opening fails with
  // RegistryError.
  if (!drive_c) throw services::RegistryError("There is no drive C: to keep the registry beside");
  return std::make_unique<services::RegistryStore>(
      services::RegistryFileBeside(*drive_c),
      services::DefaultRegistrySeeds(paths.WindowsFolder()));
}

}  // namespace

Runtime::Runtime(Host& host_in)
    : host(host_in),
      registry([&host_in] { return OpenRegistryStore(host_in); }),
      random(
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  values.SetIndexEvaluator(
      [this](std::string_view text) { return EvaluateExpression(*this, text); });
}

}  // namespace orvessa::script
