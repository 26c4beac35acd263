#include "objects/web_module.h"

#include <dlfcn.h>

#include "objects/module_location.h"
#include "objects/shared_gl_contexts.h"
#include "objects/web_view.h"
#include "services/debug_log.h"

namespace orvessa::objects {
namespace {

using CreateFunction = WebView* (*)(QWidget* parent);

// Loaded once; a module that failed to load is not tried again.
CreateFunction LoadModule() {
  static const CreateFunction create = []() -> CreateFunction {
    const std::string path = WebModulePath();
    ShareOpenGlContexts();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      services::DebugLine(services::DebugChannel::kLoader,
                          std::string("web module not loaded: ") + ::dlerror());
      return nullptr;
    }
    auto* found = reinterpret_cast<CreateFunction>(::dlsym(module, "orvessa_create_web_view"));
    if (found == nullptr) {
      services::DebugLine(services::DebugChannel::kLoader, "web module without its entry: " + path);
    }
    return found;
  }();
  return create;
}

}  // namespace

std::string WebModulePath() {
  return ModuleLocation("orvessa_web.so", "src/web");
}

WebView* CreateWebView(QWidget* parent) {
  const CreateFunction create = LoadModule();
  return create == nullptr ? nullptr : create(parent);
}

bool WebViewsAvailable() {
  return LoadModule() != nullptr;
}

}  // namespace orvessa::objects
