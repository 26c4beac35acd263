#pragma once

#include <dlfcn.h>

#include <functional>
#include <optional>
#include <string>

#include "orvessa/plugin.h"

namespace orvessa::objects {
class TKVMPlugin;
}

// Calls into plug-in libraries, which may fail in ways a C interface cannot report.
namespace orvessa::app::panes {

// The library's export of that name, as the caller's function type; null when the library or
// the export is missing.
template <class Function>
Function PluginExport(void* library, const char* name) {
  return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

// Runs the call; what went wrong when a C++ exception escaped it or it faulted (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL), nothing when it returned. Main thread only.
std::optional<std::string> CallGuarded(const std::function<void()>& call);

// "Draw" with the pane's pixels, which the pane then shows; what went wrong, if anything.
std::optional<std::string> DrawWithPixels(objects::TKVMPlugin& pane, OrvessaDraw draw);

}  // namespace orvessa::app::panes
