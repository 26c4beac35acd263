#include "app/box_rules.h"

#include <charconv>
#include <string>

#include "services/module_location.h"

namespace orvessa::app {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> AbsoluteVariable(const services::EnvironmentLookup& environment,
                                         const std::string& name) {
  const auto value = environment(name);
  if (!value || value->empty() || !fs::path(*value).is_absolute()) return std::nullopt;
  return fs::path(*value);
}

// An XDG folder: the variable, or its default below the home folder.
std::optional<fs::path> XdgFolder(const services::EnvironmentLookup& environment,
                                  const std::string& name, const char* below_home) {
  if (auto folder = AbsoluteVariable(environment, name)) return folder;
  if (auto home = AbsoluteVariable(environment, "HOME")) return *home / below_home;
  return std::nullopt;
}

// X over TCP ("host:N", not a local socket) is reached on port 6000 + N.
std::optional<std::uint16_t> XServerPort(const services::EnvironmentLookup& environment) {
  const auto display = environment("DISPLAY");
  if (!display) return std::nullopt;
  const auto colon = display->rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  const std::string host = display->substr(0, colon);
  if (host == "unix" || host.starts_with('/')) return std::nullopt;
  int number = 0;
  const char* digits = display->data() + colon + 1;
  const auto [end, error] = std::from_chars(digits, display->data() + display->size(), number);
  if (error != std::errc() || end == digits || number < 0 || number > 59535) return std::nullopt;
  return static_cast<std::uint16_t>(6000 + number);
}

// Where the player's own modules and data lie when it runs from its build tree.
void AddBuildTree(services::BoxRules& rules) {
  const fs::path module = services::ModuleLocation("orvessa_player.so", "src/player");
  const fs::path tree = ORVESSA_BUILD_TREE_ROOT;
  if (module.string().starts_with(tree.string())) {
    rules.run.push_back(tree);
    rules.read.push_back(ORVESSA_SOURCE_TREE_ROOT);
  }
}

}  // namespace

services::BoxRules PlayerBaseRules(const services::EnvironmentLookup& environment) {
  services::BoxRules rules;
  rules.run = {"/usr", "/lib", "/lib64", "/lib32", "/bin", "/sbin"};
  // The kernel's views of this process and the machine, the system's settings.
  rules.read = {"/etc", "/proc", "/sys", "/run/dbus"};
  rules.devices = {"/dev/null",    "/dev/zero", "/dev/full", "/dev/random",
                   "/dev/urandom", "/dev/tty",  "/dev/dri",  "/dev/snd"};
  AddBuildTree(rules);
  if (const auto home = AbsoluteVariable(environment, "HOME")) {
    for (const char* below :
         {".fonts", ".local/share/fonts", ".icons", ".local/share/icons", ".Xauthority",
          ".config/fontconfig", ".config/QtProject", ".config/pulse"}) {
      rules.read.push_back(*home / below);
    }
  }
  if (const auto authority = AbsoluteVariable(environment, "XAUTHORITY")) {
    rules.read.push_back(*authority);
  }
  if (const auto runtime = AbsoluteVariable(environment, "XDG_RUNTIME_DIR")) {
    rules.read.push_back(*runtime);
  }
  // Caches that only save time: the fonts' and the media plug-ins' lists.
  if (const auto cache = XdgFolder(environment, "XDG_CACHE_HOME", ".cache")) {
    rules.read_write.push_back(*cache / "fontconfig");
    rules.read_write.push_back(*cache / "gstreamer-1.0");
  }
  // Shared memory of the sound server, the web engine and the window system.
  rules.read_write.push_back("/dev/shm");
  return rules;
}

services::BoxRules SandboxRules(const fs::path& presentation_folder, bool network,
                                const services::EnvironmentLookup& environment) {
  services::BoxRules rules = PlayerBaseRules(environment);
  rules.read.push_back(presentation_folder);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (const auto given = AbsoluteVariable(environment, std::string("ORVESSA_DRIVE_") + letter)) {
      rules.read_write.push_back(*given);
    }
  }
  if (!AbsoluteVariable(environment, "ORVESSA_DRIVE_C")) {
    // Drive C: and the registry beside it.
    if (const auto data = XdgFolder(environment, "XDG_DATA_HOME", ".local/share")) {
      rules.read_write.push_back(*data / "orvessa");
    }
  }
  rules.network = network;
  if (const auto port = XServerPort(environment)) rules.tcp_ports.push_back(*port);
  return rules;
}

services::BoxRules ThumbnailRules(const fs::path& presentation_folder,
                                  const fs::path& private_folder,
                                  const services::EnvironmentLookup& environment) {
  services::BoxRules rules = PlayerBaseRules(environment);
  rules.read.push_back(presentation_folder);
  rules.read_write.push_back(private_folder);
  return rules;
}

}  // namespace orvessa::app
