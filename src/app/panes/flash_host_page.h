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
// It offers orvessa.load(url, options), orvessa.play() and orvessa.stop().
QString FlashHostPage();

// The runtime's load options for the pane's settings: background colour, menu, quality, scale
// mode and whether it starts playing.
QJsonObject FlashMovieOptions(const objects::TKVFlash& flash);

// The script that loads `movie` into the host page with those options.
QString FlashLoadScript(const QUrl& movie, const QJsonObject& options);

}  // namespace orvessa::app
