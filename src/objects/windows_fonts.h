#pragma once

namespace orvessa::objects {

// Adds a folder of Windows fonts (`kWineFontFolder`) to fontconfig's own list of folders.
// Fontconfig keeps a cache of each folder it lists, so the files are read once rather than at
// every start, as fonts registered one by one with the application are; and unlike those, they
// stay when Qt clears its application fonts. Call before the application object exists: Qt
// makes its list of fonts from fontconfig's when it first needs one. False when fontconfig
// could not take the folder; the fonts are then missing, as with a missing folder.
bool AddWindowsFontFolder(const char* folder);

}  // namespace orvessa::objects
