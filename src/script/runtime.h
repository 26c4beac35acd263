#pragma once

#include <atomic>
#include <mutex>
#include <random>

#include "script/command_table.h"
#include "script/host.h"
#include "script/lan_link.h"
#include "script/script_threads.h"
#include "script/values.h"
#include "services/registry_object.h"
#include "services/settings_file.h"

namespace orvessa::script {

// The process-wide state that scripts share: the variable store, the stop flags, the random
// generator, the numbered commands, the registry and settings-file objects, plus the host that
// answers for the outside world.
struct Runtime {
  explicit Runtime(Host& host);

  Host& host;
  Variables values;
  std::atomic<bool> stop_request{false};
  std::atomic<bool> stop_unwinding{false};

  // The host's rows are registered before the first script runs and never change after.
  CommandTable commands;

  // The registry lives beside drive C: of the host's drive table.
  services::RegistryObject registry;
  services::SettingsFileObject settings;

  std::mutex random_mutex;
  std::mt19937_64 random;  // seeded from the clock at start-up

  // The network client and server; its receive scripts use everything above.
  LanLink lan{*this};
  // Last, so that it goes first: its runs use everything above.
  ScriptThreads threads{*this};
};

}  // namespace orvessa::script
