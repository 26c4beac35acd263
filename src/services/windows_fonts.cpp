#include "services/windows_fonts.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "services/runtime_library.h"
#include "text/ascii_case.h"
#include "text/xml_text.h"

namespace orvessa::services {
namespace {

// Opened at run time, so that the commands that need no window do not load it; Qt links it.
struct Fontconfig {
  decltype(&FcInitLoadConfig) init_load_config = nullptr;
  decltype(&FcConfigParseAndLoadFromMemory) parse_and_load_from_memory = nullptr;
  decltype(&FcConfigBuildFonts) build_fonts = nullptr;
  decltype(&FcConfigSetCurrent) set_current = nullptr;
  decltype(&FcConfigDestroy) destroy = nullptr;
  bool loaded = false;
};

const Fontconfig& Api() {
  static const Fontconfig fontconfig = [] {
    RuntimeLibrary library("libfontconfig.so.1");
    Fontconfig found;
    library.Find("FcInitLoadConfig", found.init_load_config);
    library.Find("FcConfigParseAndLoadFromMemory", found.parse_and_load_from_memory);
    library.Find("FcConfigBuildFonts", found.build_fonts);
    library.Find("FcConfigSetCurrent", found.set_current);
    library.Find("FcConfigDestroy", found.destroy);
    found.loaded = library.Complete();
    return found;
  }();
  return fontconfig;
}

// The folder's TrueType files are accepted one by one: several of them (MS Sans Serif, System,
// Small Fonts…) carry bitmaps only, which the usual rule against bitmap fonts would leave out.
// The bitmap .fon files beside them stay out.
std::string FolderConfiguration(const std::string& folder) {
  std::string xml = "<fontconfig><dir>" + text::XmlEscaped(folder) + "</dir><selectfont>";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!text::AsciiEqualIgnoringCase(entry.path().extension().string(), ".ttf")) continue;
    xml += "<acceptfont><pattern><patelt name=\"file\"><string>" +
           text::XmlEscaped(entry.path().string()) + "</string></patelt></pattern></acceptfont>";
  }
  return xml + "<rejectfont><glob>" + text::XmlEscaped(folder) +
         "/*.fon</glob></rejectfont></selectfont></fontconfig>";
}

}  // namespace

FontConfiguration::~FontConfiguration() {
  if (config_ != nullptr) Api().destroy(config_);
}

FontConfiguration& FontConfiguration::operator=(FontConfiguration&& other) noexcept {
  std::swap(config_, other.config_);
  return *this;
}

bool FontConfiguration::MakeCurrent() {
  // Fontconfig takes a reference of its own, which Qt's font database drops when it goes.
  return config_ != nullptr && Api().set_current(config_);
}

FontConfiguration WindowsFontConfiguration(const char* folder) {
  const Fontconfig& fc = Api();
  if (!fc.loaded) return {};
  FontConfiguration made(fc.init_load_config());
  if (made.config_ == nullptr) return {};
  const std::string extra = FolderConfiguration(folder);
  // The list of fonts, from the caches where they are up to date.
  if (!fc.parse_and_load_from_memory(made.config_, reinterpret_cast<const FcChar8*>(extra.c_str()),
                                     FcFalse) ||
      !fc.build_fonts(made.config_)) {
    return {};
  }
  return made;
}

std::future<FontConfiguration> WindowsFontConfigurationMeanwhile(const char* folder) {
  // Opened here: on the thread it would wait for the loader behind whatever the caller loads.
  Api();
  try {
    return std::async(std::launch::async, WindowsFontConfiguration, folder);
  } catch (const std::system_error&) {  // no thread to be had
    std::promise<FontConfiguration> made;
    made.set_value(WindowsFontConfiguration(folder));
    return made.get_future();
  }
}

bool AddWindowsFontFolder(const char* folder) {
  return WindowsFontConfiguration(folder).MakeCurrent();
}

}  // namespace orvessa::services
