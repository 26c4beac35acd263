/*
 * Inhibit starts AskToInhibit on a thread and keeps its future; Uninhibit waits on that future,
 * then sends UnInhibit with the cookie received. A valid future marks a request already made, so
 * repeated Inhibit calls do nothing until Uninhibit has consumed it. Without Qt D-Bus, Inhibit
 * only logs and Uninhibit does nothing.
 */
#include "app/screen_saver_inhibitor.h"

#include "services/debug_log.h"

#ifdef ORVESSA_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#endif

namespace orvessa::app {

#ifdef ORVESSA_HAVE_QTDBUS

namespace {

constexpr char kService[] = "org.freedesktop.ScreenSaver";
constexpr char kPath[] = "/org/freedesktop/ScreenSaver";

// Gives the service's cookie, or nothing when there is no session bus or the call fails; both
// cases are logged.
std::optional<std::uint32_t> AskToInhibit() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    services::DebugLine(services::DebugChannel::kLoader,
                        "no session bus: the screen saver stays as it is");
    return std::nullopt;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, "Inhibit");
  // The Inhibit method takes the application's name and a reason, in that order.
  call << QStringLiteral("orvessa") << QStringLiteral("Presentation");
  const QDBusReply<std::uint32_t> reply = bus.call(call);
  if (!reply.isValid()) {
    services::DebugLine(services::DebugChannel::kLoader,
                        "screen saver not inhibited: " + reply.error().message().toStdString());
    return std::nullopt;
  }
  return reply.value();
}

}  // namespace

void ScreenSaverInhibitor::Inhibit() {
  // A default future is not valid, so the first call asks, and a request that is still pending or
  // unconsumed is not repeated.
  if (cookie_.valid()) return;
  cookie_ = std::async(std::launch::async, AskToInhibit);
}

void ScreenSaverInhibitor::Uninhibit() {
  if (!cookie_.valid()) return;
  // get blocks until the asking thread ends and leaves the future invalid, so a later Inhibit can
  // ask again. With no cookie, there is nothing to undo.
  const std::optional<std::uint32_t> cookie = cookie_.get();
  if (!cookie) return;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, "UnInhibit");
  call << *cookie;
  // The reply to UnInhibit is not checked.
  QDBusConnection::sessionBus().call(call);
}

#else

void ScreenSaverInhibitor::Inhibit() {
  services::DebugLine(services::DebugChannel::kLoader,
                      "STUB: screen saver inhibition needs Qt D-Bus");
}

void ScreenSaverInhibitor::Uninhibit() {}

#endif

}  // namespace orvessa::app
