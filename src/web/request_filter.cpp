#include "web/request_filter.h"

namespace orvessa::web {
namespace {

bool NeedsNoNetwork(const QString& scheme) {
  return scheme == "file" || scheme == "kv" || scheme == "data" || scheme == "qrc" ||
         scheme == "blob";
}

}  // namespace

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
  const QUrl url = info.requestUrl();
  if (offline_ && !NeedsNoNetwork(url.scheme())) {
    info.block(true);
    return;
  }
  // A document the pane shows is only seen; one read by a page or framed in it is the page's
  // to send anywhere.
  if (may_read_ && url.isLocalFile() &&
      info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame && !may_read_(url)) {
    info.block(true);
  }
}

}  // namespace orvessa::web
