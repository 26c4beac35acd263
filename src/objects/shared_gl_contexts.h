#pragma once

namespace orvessa::objects {

// Web views draw through contexts shared with one the application keeps, which the web engine
// looks for as soon as it is loaded. Made on demand rather than with the application object,
// where it would cost every start the set-up of OpenGL (a tenth of a second with software
// rendering). Later calls keep the context made first.
void ShareOpenGlContexts();

}  // namespace orvessa::objects
