#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "services/windows_fonts.h"

namespace orvessa::objects {

using services::kWineFontFolder;

// Application fonts of one run: everything added here is removed again by RemoveAll() or at
// the latest when the registry is destroyed.
class FontRegistry {
 public:
  FontRegistry() = default;
  ~FontRegistry();
  FontRegistry(const FontRegistry&) = delete;
  FontRegistry& operator=(const FontRegistry&) = delete;

  // Adds the folder's TrueType files; the bitmap .fon files beside them are not usable here.
  // Returns the families added; a missing folder adds none.
  QStringList AddFontFolder(const QString& folder);
  // Returns the families the file brings; none when it is no font.
  QStringList AddFontFile(const QString& path);
  // Removes what adding the file brought; false when it was not added.
  bool RemoveFontFile(const QString& path);
  void RemoveAll();

 private:
  struct AddedFont {
    int id;
    QString path;
  };

  std::vector<AddedFont> fonts_;
};

}  // namespace orvessa::objects
