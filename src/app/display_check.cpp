/*
 * Decides from the environment alone whether Qt has a display to open windows on. It checks the
 * platform plug-in named in QT_QPA_PLATFORM and the display variable that plug-in needs.
 */
#include "app/display_check.h"

namespace orvessa::app {
namespace {

bool IsSet(const services::EnvironmentLookup& environment, const std::string& name) {
  const auto value = environment(name);
  // A variable set to the empty text counts as unset.
  return value && !value->empty();
}

}  // namespace

const char* const kNoDisplayMessage =
    "orvessa: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "--offscreen plays without one\n";

bool DisplayAvailable(const services::EnvironmentLookup& environment) {
  const std::string platforms = environment("QT_QPA_PLATFORM").value_or("");
  // The first plug-in named is the one tried; its arguments follow a colon.
  const std::string platform = platforms.substr(0, platforms.find_first_of(":;"));
  if (platform == "xcb") return IsSet(environment, "DISPLAY");
  if (platform.starts_with("wayland")) return IsSet(environment, "WAYLAND_DISPLAY");
  // Any other named plug-in is taken to need no display variable.
  if (!platform.empty()) return true;
  return IsSet(environment, "DISPLAY") || IsSet(environment, "WAYLAND_DISPLAY");
}

}  // namespace orvessa::app
