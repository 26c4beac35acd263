/*
 * Gets the media back end by resolving a named entry in a separately loaded module and calling it;
 * MediaModule keeps that result in a function-local static.
 */
#include "objects/media_module.h"

#include "objects/media_back_end.h"
#include "services/module_location.h"

namespace orvessa::objects {

MediaBackEnd* LoadMediaModule(const std::string& path) {
  using EntryFunction = MediaBackEnd* (*)();
  auto* entry = reinterpret_cast<EntryFunction>(
      services::ModuleEntry(path, "orvessa_media_back_end", "media"));
  return entry == nullptr ? nullptr : entry();
}

MediaBackEnd* MediaModule() {
  // The static is initialised once, and C++ makes that initialisation thread-safe; a null result
  // is kept too, so a failed load is not tried again.
  static MediaBackEnd* const back_end = LoadMediaModule(MediaModulePath());
  return back_end;
}

std::string MediaModulePath() {
  return services::ModuleLocation("orvessa_media.so", "src/media");
}

}  // namespace orvessa::objects
