#pragma once

#include <string>

class QWidget;

namespace orvessa::objects {

class WebView;

// The web engine lives in a module of its own that is loaded on the first web view: linked
// into the player it would cost every start tens of milliseconds, presentations with web panes
// or not. Null, after a line on the loader channel, when the module cannot be loaded.
WebView* CreateWebView(QWidget* parent);

// Whether web views can be made; loads the module to find out.
bool WebViewsAvailable();

// Where the module is looked for (see services/module_location.h).
std::string WebModulePath();

}  // namespace orvessa::objects
