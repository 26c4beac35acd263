#pragma once

#include <string_view>

namespace orvessa::text {

// The predefined registry root keys that scripts may name.
enum class RegRoot {
  None,
  ClassesRoot,
  CurrentUser,
  LocalMachine,
  Users,
  PerformanceData,
  CurrentConfig,
  DynData,
};

// "HKEY_CLASSES_ROOT" and the other root names in any ASCII letter case; None for any other.
RegRoot RegRootFromName(std::string_view name);
// The name in upper case; empty for None.
std::string_view RegRootName(RegRoot root);

}  // namespace orvessa::text
