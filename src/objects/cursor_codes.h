#pragma once

#include <Qt>

namespace orvessa::objects {

// The platform cursor for an authored cursor code 0 to 12, matched by meaning. Codes below 0
// (platform cursor numbers) and from 13 on (project cursor files) are the caller's; this gives
// the arrow for them.
Qt::CursorShape CursorShapeForCode(int code);

}  // namespace orvessa::objects
