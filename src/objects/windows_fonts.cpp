#include "objects/windows_fonts.h"

#include <fontconfig/fontconfig.h>

#include <string>

namespace orvessa::objects {

bool AddWindowsFontFolder(const char* folder) {
  FcConfig* config = FcInitLoadConfig();
  if (config == nullptr) return false;
  // The folder is one of the player's own paths, with nothing to escape. Its bitmap .fon files
  // stay out, whatever the user's configuration says of bitmap fonts.
  const std::string extra = std::string("<fontconfig><dir>") + folder +
                            "</dir><selectfont><rejectfont><glob>" + folder +
                            "/*.fon</glob></rejectfont></selectfont></fontconfig>";
  const bool parsed = FcConfigParseAndLoadFromMemory(
      config, reinterpret_cast<const FcChar8*>(extra.c_str()), FcFalse);
  // Builds the list of fonts, from the caches where they are up to date, and takes a reference.
  const bool current = parsed && FcConfigSetCurrent(config);
  FcConfigDestroy(config);
  return current;
}

}  // namespace orvessa::objects
