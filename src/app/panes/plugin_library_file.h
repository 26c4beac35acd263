#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace orvessa::services {
class DosPaths;
}

namespace orvessa::app::panes {

// The shared library that stands for a pane's Windows library path "folder\name.dll": the first
// file of "folder\name.so", "folder\libname.so" and the path itself (letter case aside, as the
// paths map it); nothing when none is there.
std::optional<std::filesystem::path> FindPluginLibrary(const services::DosPaths& paths,
                                                       std::string_view windows_path);

}  // namespace orvessa::app::panes
