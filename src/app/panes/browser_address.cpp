/*
 * Decides whether a browser address is a URL or a Windows path by checking what comes before its
 * first colon.
 */
#include "app/panes/browser_address.h"

#include <QString>

#include "services/codepage.h"
#include "services/dos_paths.h"

namespace orvessa::app {
namespace {

bool IsSchemeCharacter(char c, bool first) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // A scheme starts with a letter; after that, letters, digits, '+', '-' and '.' are allowed.
  return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

// A one-letter scheme is a drive.
bool HasScheme(std::string_view address) {
  const std::size_t colon = address.find(':');
  // A colon at place 0 or 1 means no scheme, so "C:\x" is read as a drive path.
  if (colon == std::string_view::npos || colon < 2) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!IsSchemeCharacter(address[i], i == 0)) return false;
  }
  return true;
}

QString FromCp1256(std::string_view text) {
  return QString::fromStdString(services::Cp1256ToUtf8(text));
}

}  // namespace

QUrl BrowserAddressUrl(const services::DosPaths& paths, std::string_view address) {
  if (HasScheme(address)) return QUrl(FromCp1256(address));
  // A path goes through DosPaths to a file on this machine, and this call may throw.
  return QUrl::fromLocalFile(QString::fromStdString(paths.ToHost(address).string()));
}

}  // namespace orvessa::app
