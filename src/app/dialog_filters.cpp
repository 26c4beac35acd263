/*
 * Turns Windows-style dialog filters into Qt name filters and picks a default save extension, both
 * by splitting the filter at each bar.
 */
#include "app/dialog_filters.h"

#include <vector>

#include "objects/qt_text.h"

namespace orvessa::app {
namespace {

// Every bar yields a part, so "a||b|" gives "a", "", "b" and "". The last part uses npos - start
// as its length, which substr clips to the end of the text.
std::vector<std::string_view> SplitAtBars(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

}  // namespace

QStringList QtNameFilters(std::string_view windows_filter) {
  QStringList filters;
  if (windows_filter.empty()) return filters;
  const std::vector<std::string_view> parts = SplitAtBars(windows_filter);
  // Parts pair up as a description followed by its patterns. A lone trailing description has no
  // partner and is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : objects::FromCp1256(parts[i + 1]).split(';')) {
      if (!pattern.trimmed().isEmpty()) patterns << pattern.trimmed();
    }
    if (patterns.isEmpty()) continue;
    // Qt reads the patterns from the last brackets, so a description may carry its own.
    filters << objects::FromCp1256(parts[i]).trimmed() + " (" + patterns.join(' ') + ")";
  }
  return filters;
}

std::string DefaultSaveExtension(std::string_view windows_filter) {
  const std::vector<std::string_view> parts = SplitAtBars(windows_filter);
  if (parts.size() < 2) return {};
  std::string extension(parts[1]);
  // Only text containing a star loses its first two characters. "*.txt" gives "txt", "txt" stays
  // whole, and "*.*" leaves "*", which the next check rejects.
  if (extension.find('*') != std::string::npos) extension.erase(0, 2);
  if (extension.find_first_of("*?;") != std::string::npos) return {};
  return extension;
}

}  // namespace orvessa::app
