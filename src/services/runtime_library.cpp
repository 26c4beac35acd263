/*
 * Wraps dlopen and dlsym, keeping the loader's error text so that one failed open or lookup marks
 * the library incomplete.
 */
#include "services/runtime_library.h"

#include <dlfcn.h>

namespace orvessa::services {

RuntimeLibrary::RuntimeLibrary(const char* soname)
    : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ == nullptr) error_ = ::dlerror();
}

void* RuntimeLibrary::Symbol(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* symbol = ::dlsym(handle_, name);
  // Only the first error is kept.
  if (symbol == nullptr && error_.empty()) error_ = ::dlerror();
  return symbol;
}

}  // namespace orvessa::services
