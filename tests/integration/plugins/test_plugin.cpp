// A plug-in that exports only SetParentWindow and Show. Built as PLUGIN_THROWS, its
// SetParentWindow throws; as PLUGIN_FAULTS, it faults; otherwise it exports Show alone.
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

EXPORT void Show() {
  std::fputs("test plug-in shown\n", stderr);
}
}
