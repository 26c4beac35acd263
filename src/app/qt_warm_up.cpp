/*
 * Starts the font-list and session-bus work on their own threads as soon as the object is built.
 * The futures are kept only so that destruction waits for both tasks.
 */
#include "app/qt_warm_up.h"

#include <QFontDatabase>
#include <QGuiApplication>

#ifdef ORVESSA_HAVE_QTDBUS
#include <QDBusConnection>
#endif

namespace orvessa::app {

QtWarmUp::QtWarmUp()
    : font_list_(std::async(std::launch::async, [] { QFontDatabase::families(); })) {
#ifdef ORVESSA_HAVE_QTDBUS
  // The bus is skipped on the offscreen and minimal platforms.
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
    session_bus_ = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
  }
#endif
}

}  // namespace orvessa::app
