#pragma once

#include <QUrl>
#include <string_view>

namespace orvessa::services {
class DosPaths;
}

namespace orvessa::app {

// The URL of an address that a presentation gives a browser pane (Windows-1256): an address
// with a scheme of two letters or more ("http:", "file:", "kv:") stays as it is; anything else
// is a Windows path, whose file on this machine the pane opens. Throws DosPathError for a path
// of no drive.
QUrl BrowserAddressUrl(const services::DosPaths& paths, std::string_view address);

}  // namespace orvessa::app
