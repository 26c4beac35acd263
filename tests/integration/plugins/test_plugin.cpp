// A plug-in that exports little. Built as PLUGIN_THROWS, its SetParentWindow throws; as
// PLUGIN_FAULTS, it faults; as PLUGIN_SHOW_THROWS, Show throws and GetData is there to find out
// whether the pane kept the library; as PLUGIN_WRITES, SetFile opens the file it names for
// writing and GetData gives 0 when it could, else the error number; otherwise it exports Show
// alone.
#include <orvessa/plugin.h>

#include <cerrno>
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

#if defined(PLUGIN_WRITES)
static int write_error = -1;

EXPORT void SetFile(const char* path) {
  std::FILE* file = std::fopen(path, "a");
  write_error = file != nullptr ? 0 : errno;
  if (file != nullptr) std::fclose(file);
}

EXPORT int GetData() {
  return write_error;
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
