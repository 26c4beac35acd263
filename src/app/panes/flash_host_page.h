#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace orvessa::objects {
class TKVFlash;
}

namespace orvessa::app {

// The prefix of the console lines by which the host page reports to the player; the rest of the
// line is JSON: {"fs": [command, args]} for an FSCommand, {"call": name, "args": [...]} for an
// ExternalInterface call.
inline constexpr char kFlashReportPrefix[] = "orvessa-flash ";

// The page that hosts the runtime, to be shown with the runtime's folder as its base address.
// It offers orvessa.load(url, options), orvessa.play(), orvessa.stop() and
// orvessa.call(callback, arguments...), which returns the text of the movie's answer or null.
QString FlashHostPage();

// The runtime's load options for the pane's settings: background colour, menu, quality, scale
// mode and whether it starts playing.
QJsonObject FlashMovieOptions(const objects::TKVFlash& flash);

// The script that loads `movie` into the host page with those options.
QString FlashLoadScript(const QUrl& movie, const QJsonObject& options);

// The script that calls a callback of the movie with text arguments.
QString FlashCallScript(const QString& callback, const QStringList& arguments);

}  // namespace orvessa::app
