#pragma once

namespace orvessa::web {

// Once, before the first view: the "kv" scheme through which pages talk to the presentation
// and, for root, the engine without its sandbox (it refuses to start otherwise).
void PrepareWebEngine();

}  // namespace orvessa::web
