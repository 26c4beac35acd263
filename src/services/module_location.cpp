/*
 * Finds a module file in the build tree or beside the installed program, and opens a module's
 * entry with dlopen and dlsym.
 */
#include "services/module_location.h"

#include <dlfcn.h>

#include <algorithm>

#include "services/debug_log.h"

namespace orvessa::services {

std::string ModuleLocationFor(const std::filesystem::path& program, const std::string& file_name,
                              const std::string& build_tree_folder) {
  const std::filesystem::path build_tree = ORVESSA_BUILD_TREE_ROOT;
  // A component-wise prefix test. With build tree /src/build, a program at /src/build/tests/t
  // matches, but one at /src/build2/t does not, since "build2" differs from "build".
  const auto [tree_end, unused] =
      std::mismatch(build_tree.begin(), build_tree.end(), program.begin(), program.end());
  if (tree_end == build_tree.end()) {
    return (build_tree / build_tree_folder / file_name).string();
  }
  return (program.parent_path() / ORVESSA_MODULES_FROM_BINDIR / file_name)
      .lexically_normal()
      .string();
}

std::string ModuleLocation(const std::string& file_name, const std::string& build_tree_folder) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return ModuleLocationFor(program, file_name, build_tree_folder);
}

ModuleOpening OpenModule(const std::string& path, const char* entry, int dlopen_flags) {
  void* library = ::dlopen(path.c_str(), dlopen_flags);
  // dlerror is read at once, before another dl call replaces its message.
  if (library == nullptr) return {nullptr, std::string("not loaded: ") + ::dlerror()};
  void* found = ::dlsym(library, entry);
  if (found == nullptr) {
    ::dlclose(library);
    return {nullptr, "without its entry: " + path};
  }
  return {found, {}};
}

void* ModuleEntry(const std::string& path, const char* entry, const std::string& module) {
  ModuleOpening opening = OpenModule(path, entry, RTLD_NOW | RTLD_LOCAL);
  DebugLine(DebugChannel::kLoader,
            module + " module " + (opening.entry == nullptr ? opening.error : "loaded"));
  return opening.entry;
}

}  // namespace orvessa::services
