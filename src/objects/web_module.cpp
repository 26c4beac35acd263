/*
 * Loads the web module's creation entry once and makes web views through it. CreateWebView and
 * WebViewsAvailable both call LoadModule, so whichever runs first does the load. A failed load
 * stays failed for the rest of the run.
 */
#include "objects/web_module.h"

#include "objects/shared_gl_contexts.h"
#include "objects/web_view.h"
#include "services/module_location.h"

namespace orvessa::objects {
namespace {

using CreateFunction = WebView* (*)(QWidget* parent);

// Loaded once; a module that failed to load is not tried again.
CreateFunction LoadModule() {
  // A function-local static runs its initializer once, and C++ makes any concurrent first callers
  // wait for it to finish.
  static const CreateFunction create = [] {
    ShareOpenGlContexts();
    return reinterpret_cast<CreateFunction>(
        services::ModuleEntry(WebModulePath(), "orvessa_create_web_view", "web"));
  }();
  return create;
}

}  // namespace

std::string WebModulePath() {
  return services::ModuleLocation("orvessa_web.so", "src/web");
}

WebView* CreateWebView(QWidget* parent) {
  const CreateFunction create = LoadModule();
  return create == nullptr ? nullptr : create(parent);
}

bool WebViewsAvailable() {
  return LoadModule() != nullptr;
}

}  // namespace orvessa::objects
