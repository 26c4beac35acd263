/*
 * Maps registry root names to RegRoot and back through one table, searched linearly in both
 * directions. Names are matched after ASCII upper-casing. None has no row in the table, so
 * RegRootName returns an empty view for it.
 */
#include "text/reg_root.h"

#include <array>
#include <utility>

#include "text/ascii_case.h"

namespace orvessa::text {

namespace {

constexpr std::array<std::pair<std::string_view, RegRoot>, 7> kRoots{{
    {"HKEY_CLASSES_ROOT", RegRoot::ClassesRoot},
    {"HKEY_CURRENT_USER", RegRoot::CurrentUser},
    {"HKEY_LOCAL_MACHINE", RegRoot::LocalMachine},
    {"HKEY_USERS", RegRoot::Users},
    {"HKEY_PERFORMANCE_DATA", RegRoot::PerformanceData},
    {"HKEY_CURRENT_CONFIG", RegRoot::CurrentConfig},
    {"HKEY_DYN_DATA", RegRoot::DynData},
}};

}  // namespace

RegRoot RegRootFromName(std::string_view name) {
  const std::string upper = AsciiUpper(name);
  for (const auto& [root_name, root] : kRoots) {
    if (upper == root_name) return root;
  }
  return RegRoot::None;
}

std::string_view RegRootName(RegRoot root) {
  for (const auto& [root_name, known] : kRoots) {
    // The returned view points into the constant table, so it stays valid for the whole program.
    if (known == root) return root_name;
  }
  return {};
}

}  // namespace orvessa::text
