#pragma once

#include <future>

namespace orvessa::services {

// Debian's fonts-wine: Tahoma (with Arabic script), MS Sans Serif and the other Windows fonts
// that presentations name, so that their texts keep the authored metrics.
inline constexpr char kWineFontFolder[] = "/usr/share/wine/fonts";

// Adds a folder of Windows fonts (`kWineFontFolder`) to fontconfig's own list of folders.
// Fontconfig keeps a cache of each folder it lists, so the files are read once rather than at
// every start, as fonts registered one by one with the application are; and unlike those, they
// stay when Qt clears its application fonts. Call before the application object exists: Qt
// makes its list of fonts from fontconfig's when it first needs one. False when fontconfig
// could not take the folder (or could not be loaded); the fonts are then missing, as with a
// missing folder.
bool AddWindowsFontFolder(const char* folder);

// The same on a thread of its own: fontconfig reads its whole configuration first, several
// milliseconds, which the caller spends loading the player meanwhile. Wait for the result
// before the application object exists.
std::future<bool> AddWindowsFontFolderMeanwhile(const char* folder);

}  // namespace orvessa::services
