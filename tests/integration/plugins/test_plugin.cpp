// A plug-in that exports little. Built as PLUGIN_THROWS, its SetParentWindow throws; as
// PLUGIN_FAULTS, it faults; as PLUGIN_SHOW_THROWS, Show throws and GetData is there to find out
// whether the pane kept the library; otherwise it exports Show alone.
#include <orvessa/plugin.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

#define EXPORT __attribute__((visibility("default")))

extern "C" {

#if defined(PLUGIN_THROWS)
EXPORT void SetParentWindow(std::uintptr_t) {
  throw std::runtime_error("no window for this plug-in");
}
#elif defined(PLUGIN_FAULTS)
EXPORT void SetParentWindow(std::uintptr_t) {
  std::raise(SIGSEGV);
}
#endif

#if defined(PLUGIN_SHOW_THROWS)
EXPORT void Show() {
  throw std::runtime_error("nothing to show");
}

EXPORT int GetData() {
  return 1;
}
#else
EXPORT void Show() {
  std::fputs("test plug-in shown\n", stderr);
}
#endif
}
