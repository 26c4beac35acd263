#include "objects/gif_animation.h"

#include <QBuffer>

namespace orvessa::objects {

QMovie* StartGifAnimation(const Picture& picture, bool loop_forever, QObject* parent) {
  auto* movie = new QMovie(parent);
  auto* buffer = new QBuffer(movie);
  buffer->setData(picture.animation);
  buffer->open(QIODevice::ReadOnly);
  movie->setDevice(buffer);
  movie->setFormat("gif");
  movie->setCacheMode(QMovie::CacheAll);
  if (loop_forever) {
    // Queued, so that the movie has fully finished its pass before it starts the next.
    QObject::connect(movie, &QMovie::finished, movie, &QMovie::start, Qt::QueuedConnection);
  } else {
    QObject::connect(movie, &QMovie::frameChanged, movie, [movie](int frame) {
      if (frame == movie->frameCount() - 1) movie->stop();
    });
  }
  movie->start();
  return movie;
}

}  // namespace orvessa::objects
