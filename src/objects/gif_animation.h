#pragma once

#include <QMovie>

#include "objects/picture_loader.h"

namespace orvessa::objects {

// Starts an animated picture. The image object's loop switch decides, not the loop count the
// file carries: with loop_forever it starts over after every pass, else it stops on the last
// frame of the first pass. The movie belongs to parent.
QMovie* StartGifAnimation(const Picture& picture, bool loop_forever, QObject* parent);

}  // namespace orvessa::objects
