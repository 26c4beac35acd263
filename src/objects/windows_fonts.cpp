#include "objects/windows_fonts.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string>

#include "text/ascii_case.h"

namespace orvessa::objects {
namespace {

std::string XmlText(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The folder's TrueType files are accepted one by one: several of them (MS Sans Serif, System,
// Small Fonts…) carry bitmaps only, which the usual rule against bitmap fonts would leave out.
// The bitmap .fon files beside them stay out.
std::string FolderConfiguration(const std::string& folder) {
  std::string xml = "<fontconfig><dir>" + XmlText(folder) + "</dir><selectfont>";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!text::AsciiEqualIgnoringCase(entry.path().extension().string(), ".ttf")) continue;
    xml += "<acceptfont><pattern><patelt name=\"file\"><string>" + XmlText(entry.path().string()) +
           "</string></patelt></pattern></acceptfont>";
  }
  return xml + "<rejectfont><glob>" + XmlText(folder) +
         "/*.fon</glob></rejectfont></selectfont></fontconfig>";
}

}  // namespace

bool AddWindowsFontFolder(const char* folder) {
  FcConfig* config = FcInitLoadConfig();
  if (config == nullptr) return false;
  const std::string extra = FolderConfiguration(folder);
  const bool parsed = FcConfigParseAndLoadFromMemory(
      config, reinterpret_cast<const FcChar8*>(extra.c_str()), FcFalse);
  // Builds the list of fonts, from the caches where they are up to date, and takes a reference.
  const bool current = parsed && FcConfigSetCurrent(config);
  FcConfigDestroy(config);
  return current;
}

}  // namespace orvessa::objects
