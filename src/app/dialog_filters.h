#pragma once

#include <QStringList>
#include <string>
#include <string_view>

namespace orvessa::app {

// A file dialog's filter as scripts write it, "Text|*.txt;*.log|All|*.*" (Windows-1256), as
// Qt's name filters: "Text (*.txt *.log)", "All (*.*)". A description without its patterns is
// left out; an empty filter gives none.
QStringList QtNameFilters(std::string_view windows_filter);

// The save dialog's default extension: the text after the only "|", or between the first and
// the second of several; a pattern loses its first two characters ("*.txt" gives "txt"). Empty
// without a "|", and where what is left still holds a wildcard or several patterns ("*.*",
// "*.txt;*.log"), which name no one extension.
std::string DefaultSaveExtension(std::string_view windows_filter);

}  // namespace orvessa::app
