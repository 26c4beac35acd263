/*
 * Passes an object made after its page to the event, media, flash and browser binders, in that
 * order.
 */
#include "app/object_binding.h"

#include "app/media/media_playback.h"
#include "app/object_events.h"
#include "app/panes/browser_panes.h"
#include "app/panes/flash_panes.h"

namespace orvessa::app {

void ObjectBinders::operator()(QObject& object) const {
  events.BindObject(object);
  media.BindObject(object);
  flash.BindObject(object);
  browsers.BindObject(object);
}

}  // namespace orvessa::app
