#pragma once

#include <QObject>

namespace orvessa::app {

class BrowserPanes;
class FlashPanes;
class MediaPlayback;
class ObjectEvents;

// The event handlers of the player's objects, for an object made after its page: the same
// binding that a loaded object of its class gets with its page.
struct ObjectBinders {
  ObjectEvents& events;
  MediaPlayback& media;
  FlashPanes& flash;
  BrowserPanes& browsers;

  void operator()(QObject& object) const;
};

}  // namespace orvessa::app
