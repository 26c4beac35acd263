#include "objects/media_module.h"

#include <dlfcn.h>

#include "objects/media_back_end.h"
#include "objects/module_location.h"
#include "services/debug_log.h"

namespace orvessa::objects {

MediaBackEnd* LoadMediaModule(const std::string& path) {
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    services::DebugLine(services::DebugChannel::kLoader,
                        std::string("media module not loaded: ") + ::dlerror());
    return nullptr;
  }
  using EntryFunction = MediaBackEnd* (*)();
  auto* entry = reinterpret_cast<EntryFunction>(::dlsym(module, "orvessa_media_back_end"));
  if (entry == nullptr) {
    services::DebugLine(services::DebugChannel::kLoader, "media module without its entry: " + path);
    ::dlclose(module);
    return nullptr;
  }
  return entry();
}

MediaBackEnd* MediaModule() {
  static MediaBackEnd* const back_end = LoadMediaModule(MediaModulePath());
  return back_end;
}

std::string MediaModulePath() {
  return ModuleLocation("orvessa_media.so", "src/media");
}

}  // namespace orvessa::objects
