#pragma once

#include <future>
#include <utility>

// fontconfig's own, opened at run time
struct _FcConfig;

namespace orvessa::services {

// Debian's fonts-wine: Tahoma (with Arabic script), MS Sans Serif and the other Windows fonts
// that presentations name, so that their texts keep the authored metrics.
inline constexpr char kWineFontFolder[] = "/usr/share/wine/fonts";

// Fontconfig's configuration (`/etc/fonts`) with a folder of Windows fonts (`kWineFontFolder`)
// added, made but not yet in use. Fontconfig keeps a cache of each folder it lists, so the files
// are read once rather than at every start, as fonts registered one by one with the application
// are; and unlike those, they stay when Qt clears its application fonts. Dropped unless made
// current.
class FontConfiguration {
 public:
  FontConfiguration() = default;  // none: fontconfig could not be loaded or refused the folder
  ~FontConfiguration();
  FontConfiguration(FontConfiguration&& other) noexcept
      : config_(std::exchange(other.config_, nullptr)) {}
  FontConfiguration& operator=(FontConfiguration&& other) noexcept;

  // Makes it fontconfig's own, before the application object exists: Qt makes its list of fonts
  // from fontconfig's when it first needs one. False when there is none; the folder's fonts are
  // then missing, as with a missing folder.
  bool MakeCurrent();

 private:
  explicit FontConfiguration(_FcConfig* config) : config_(config) {}
  friend FontConfiguration WindowsFontConfiguration(const char* folder);

  _FcConfig* config_ = nullptr;
};

FontConfiguration WindowsFontConfiguration(const char* folder);

// The same on a thread of its own: fontconfig reads its whole configuration, several
// milliseconds, which the caller spends loading the player meanwhile.
std::future<FontConfiguration> WindowsFontConfigurationMeanwhile(const char* folder);

// Makes the configuration with the folder current at once.
bool AddWindowsFontFolder(const char* folder);

}  // namespace orvessa::services
