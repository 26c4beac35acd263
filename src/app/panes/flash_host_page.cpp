/*
 * Builds the HTML page that hosts the SWF runtime (ruffle.js) and the scripts the host runs inside
 * it. The page wraps window.Function in a proxy, so each function the runtime builds for a movie's
 * ExternalInterface call logs that call to the console instead. FSCommands and load errors are
 * logged the same way, each as a prefixed JSON line. FlashMovieOptions turns a pane's settings
 * into the runtime's load options. FlashLoadScript and FlashCallScript pass their arguments as a
 * spread JSON array, so any text reaches orvessa.load and orvessa.call quoted as JSON.
 */
#include "app/panes/flash_host_page.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "objects/kv_flash.h"

namespace orvessa::app {
namespace {

// Every ExternalInterface call of the movie reaches the page as a function that the runtime
// builds from the call's name ("return (name)(...arguments);"). Building it here instead hands
// each call to the player, whatever function it names, as the FlashCall notification did.
constexpr char kPage[] = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8">
<style>html, body { margin: 0; width: 100%; height: 100%; overflow: hidden; }
ruffle-player { display: block; width: 100%; height: 100%; }</style>
<script>
"use strict";
function report(message) { console.log("orvessa-flash " + JSON.stringify(message)); }
(() => {
  const movieCall = /^return \((.*)\)\(\.\.\.arguments\);$/s;
  window.Function = new Proxy(Function, {
    construct(target, args) {
      const call = args.length === 1 && movieCall.exec(args[0]);
      if (!call) return Reflect.construct(target, args);
      return (...values) => { report({ call: call[1], args: values }); };
    },
  });
})();
let player = null;
window.orvessa = {
  load(url, options) {
    if (player) player.remove();
    player = window.RufflePlayer.newest().createPlayer();
    document.body.appendChild(player);
    player.ruffle().addFSCommandHandler((command, args) => report({ fs: [command, args] }));
    const playing = options.autoplay === "on";
    options.autoplay = "on";
    player.load(Object.assign({ url }, options)).then(() => { if (!playing) player.pause(); },
                                                     (error) => report({ error: String(error) }));
  },
  play() { if (player) player.play(); },
  stop() { if (player) player.pause(); },
  // A callback the movie registered; its result as text, null when there is none.
  call(name, ...args) {
    try {
      const value = player ? player.ruffle().callExternalInterface(name, ...args) : null;
      return value === undefined || value === null ? null : String(value);
    } catch (error) {
      return null;
    }
  },
};
</script>
<script src="ruffle.js"></script>
</head><body></body></html>
)html";

// The control's quality codes: low, high, auto-low, auto-high, medium, best.
QString QualityName(int code) {
  // Codes past the table fall back to "high". The two auto codes map to a fixed level, so 2 gives
  // "low" and 3 gives "high".
  static const char* const kNames[] = {"low", "high", "low", "high", "medium", "best"};
  return code < static_cast<int>(std::size(kNames)) ? kNames[code] : "high";
}

// The control's scale modes: show all, no border, exact fit, no scale.
QString ScaleName(int code) {
  // The same lookup, with "showAll" as the fallback: 3 gives "noScale" and 7 gives "showAll".
  static const char* const kNames[] = {"showAll", "noBorder", "exactFit", "noScale"};
  return code < static_cast<int>(std::size(kNames)) ? kNames[code] : "showAll";
}

}  // namespace

QString FlashHostPage() {
  return QString::fromUtf8(kPage);
}

QJsonObject FlashMovieOptions(const objects::TKVFlash& flash) {
  // The page reads "autoplay", always loads with it on, and pauses once the load is done when it
  // was "off". allowScriptAccess lets the movie make ExternalInterface calls to the page.
  return QJsonObject{
      {"autoplay", flash.Playing ? "on" : "off"},
      {"backgroundColor", "#" + QString::fromStdString(flash.BGColor())},
      {"menu", flash.Menu},
      {"quality", QualityName(flash.Quality)},
      {"scale", ScaleName(flash.ScaleMode)},
      {"allowScriptAccess", true},
      {"splashScreen", false},
      {"unmuteOverlay", "hidden"},
      {"letterbox", "on"},
      {"preferredRenderer", "canvas"},
      {"logLevel", "error"},
  };
}

namespace {

QString Spread(const QJsonArray& arguments) {
  // The "..." turns the JSON array into separate arguments inside a call's parentheses, and the
  // JSON writer quotes and escapes every text: ["a",1] gives ...["a",1].
  return "..." + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
}

}  // namespace

QString FlashLoadScript(const QUrl& movie, const QJsonObject& options) {
  return "orvessa.load(" + Spread({movie.toString(QUrl::FullyEncoded), options}) + ");";
}

QString FlashCallScript(const QString& callback, const QStringList& arguments) {
  // The callback's name goes first, then each text: ("orvessaGet", {"score"}) gives
  // orvessa.call(...["orvessaGet","score"]);.
  QJsonArray list{callback};
  for (const QString& argument : arguments) list.append(argument);
  return "orvessa.call(" + Spread(list) + ");";
}

}  // namespace orvessa::app
