#pragma once

#include <filesystem>
#include <string>

namespace orvessa::services {

// Where one of the program's modules is: a program that runs from the build tree (the player,
// its tests and benchmarks) takes the build tree's, any other the one installed beside it
// (`<bin>/../lib/<arch>/orvessa`), so that neither picks up the other's and an unpacked package
// finds its own.
std::string ModuleLocation(const std::string& file_name, const std::string& build_tree_folder);

// The rule itself, for a program at `program`.
std::string ModuleLocationFor(const std::filesystem::path& program, const std::string& file_name,
                              const std::string& build_tree_folder);

// A module's entry, or why there is none: "not loaded: " and the loader's message, or
// "without its entry: " and the path.
struct ModuleOpening {
  void* entry = nullptr;
  std::string error;
};

// Opens the module at `path` (`dlopen_flags` as for dlopen) and finds its entry by name.
ModuleOpening OpenModule(const std::string& path, const char* entry, int dlopen_flags);

// Opens the module at `path` at once and finds its entry by name. Null, after a line on the
// loader channel naming the `module` ("web", "media"), when either is missing.
void* ModuleEntry(const std::string& path, const char* entry, const std::string& module);

}  // namespace orvessa::services
