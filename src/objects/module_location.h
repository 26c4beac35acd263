#pragma once

#include <filesystem>
#include <string>

namespace orvessa::objects {

// Where one of the player's modules is for this program: a program that runs from the build tree
// (the player, its tests and benchmarks) takes the build tree's, any other the one installed
// beside it (`<bin>/../lib/<arch>/orvessa`), so that neither picks up the other's and an
// unpacked package finds its own.
std::string ModuleLocation(const std::string& file_name, const std::string& build_tree_folder);

// The rule itself, for a program at `program`.
std::string ModuleLocationFor(const std::filesystem::path& program, const std::string& file_name,
                              const std::string& build_tree_folder);

// Opens the module at `path` and finds its entry by name. Null, after a line on the loader
// channel naming the `module` ("web", "media"), when either is missing.
void* ModuleEntry(const std::string& path, const char* entry, const std::string& module);

}  // namespace orvessa::objects
