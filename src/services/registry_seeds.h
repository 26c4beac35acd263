#pragma once

#include <string_view>
#include <vector>

#include "services/registry_store.h"

namespace orvessa::services {

// The keys presentations commonly read, as a Windows XP machine with Service Pack 3 has them,
// with the folders of drive C: ("C:\windows" as `windows_folder`). docs/registry.md lists them.
std::vector<RegistrySeed> DefaultRegistrySeeds(std::string_view windows_folder);

}  // namespace orvessa::services
