#pragma once

namespace orvessa::app {

// Before the application object exists: the "kv" scheme through which pages talk to the
// presentation, the shared graphics contexts web views need and, for root, the browser engine
// without its sandbox (it refuses to start otherwise).
void PrepareWebEngine();

}  // namespace orvessa::app
