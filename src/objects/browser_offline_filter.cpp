/*
 * Before a request leaves, the filter blocks it unless its URL scheme is one of the local ones,
 * compared without regard to case.
 */
#include "objects/browser_offline_filter.h"

#include <QUrl>

namespace orvessa::objects {

bool BrowserOfflineFilter::IsLocalScheme(const QString& scheme) {
  for (const char* local : {"file", "data", "blob", "about", "qrc", "kv"}) {
    if (scheme.compare(QLatin1String(local), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void BrowserOfflineFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
  // A URL with no scheme has an empty scheme, which matches none of the list and so is blocked.
  if (!IsLocalScheme(info.requestUrl().scheme())) info.block(true);
}

}  // namespace orvessa::objects
