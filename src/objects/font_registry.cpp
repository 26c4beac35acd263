/*
 * Keeps track of the application fonts added during one run so they can be removed again. Each
 * successful add records the font database id together with its file path in fonts_. Removal by
 * path or all at once hands those ids back to QFontDatabase, and the destructor calls RemoveAll.
 */
#include "objects/font_registry.h"

#include <QDir>
#include <QFontDatabase>
#include <algorithm>

namespace orvessa::objects {

FontRegistry::~FontRegistry() {
  RemoveAll();
}

QStringList FontRegistry::AddFontFolder(const QString& folder) {
  QStringList families;
  const QStringList files = QDir(folder).entryList({"*.ttf"}, QDir::Files, QDir::Name);
  for (const QString& file : files) families += AddFontFile(QDir(folder).filePath(file));
  // A family found in several files is listed once.
  families.removeDuplicates();
  return families;
}

QStringList FontRegistry::AddFontFile(const QString& path) {
  const int id = QFontDatabase::addApplicationFont(path);
  // A negative id means the file was not loaded, so nothing is recorded.
  if (id < 0) return {};
  fonts_.push_back({id, path});
  return QFontDatabase::applicationFontFamilies(id);
}

bool FontRegistry::RemoveFontFile(const QString& path) {
  // Every entry with this path is dropped, but only where QFontDatabase accepts the removal. An
  // entry whose removal fails stays listed.
  const auto removed = std::remove_if(fonts_.begin(), fonts_.end(), [&](const AddedFont& font) {
    return font.path == path && QFontDatabase::removeApplicationFont(font.id);
  });
  const bool any = removed != fonts_.end();
  fonts_.erase(removed, fonts_.end());
  return any;
}

void FontRegistry::RemoveAll() {
  for (const AddedFont& font : fonts_) QFontDatabase::removeApplicationFont(font.id);
  fonts_.clear();
}

}  // namespace orvessa::objects
