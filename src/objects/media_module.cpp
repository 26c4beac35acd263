#include "objects/media_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "objects/media_back_end.h"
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
  const std::filesystem::path installed = ORVESSA_INSTALLED_MEDIA_MODULE;
  std::error_code error;
  return std::filesystem::exists(installed, error) ? installed.string()
                                                   : std::string(ORVESSA_BUILD_TREE_MEDIA_MODULE);
}

}  // namespace orvessa::objects
