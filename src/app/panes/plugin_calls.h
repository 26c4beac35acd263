#pragma once

#include "services/plugin_process.h"

namespace orvessa::objects {
class TKVMPlugin;
}

// Calls into a pane's plug-in library, which runs in a helper process.
namespace orvessa::app::panes {

// The call, or kMissing when the pane has no library.
services::PluginCallResult CallLibrary(objects::TKVMPlugin& pane,
                                       const services::plugin_wire::Request& request);

// "Draw" with the pane's pixels, which the pane then shows.
services::PluginCallResult DrawWithPixels(objects::TKVMPlugin& pane);

}  // namespace orvessa::app::panes
