#include "objects/font_registry.h"

#include <QDir>
#include <QFontDatabase>

namespace orvessa::objects {

FontRegistry::~FontRegistry() {
  RemoveAll();
}

QStringList FontRegistry::AddFontFolder(const QString& folder) {
  QStringList families;
  const QStringList files = QDir(folder).entryList({"*.ttf"}, QDir::Files, QDir::Name);
  for (const QString& file : files) families += AddFontFile(QDir(folder).filePath(file));
  families.removeDuplicates();
  return families;
}

QStringList FontRegistry::AddFontFile(const QString& path) {
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return {};
  font_ids_.push_back(id);
  return QFontDatabase::applicationFontFamilies(id);
}

void FontRegistry::RemoveAll() {
  for (int id : font_ids_) QFontDatabase::removeApplicationFont(id);
  font_ids_.clear();
}

}  // namespace orvessa::objects
