#include "web/engine_view.h"
#include "web/web_engine_setup.h"

// The module's one entry, found by name by the player.
extern "C" __attribute__((visibility("default"))) orvessa::objects::WebView*
orvessa_create_web_view(QWidget* parent) {
  orvessa::web::PrepareWebEngine();
  return new orvessa::web::EngineView(parent);
}
