/*
 * Creates objects at run time by passing a default record for the requested kind through the same
 * object builders that loaded records use. TemplateRecord gives each kind its starting fields.
 * CreateObject checks the name and the kind, then builds the record against an empty project. It
 * then finds the new object on the page by its component name, places it for the page's scrolling,
 * and hands it and any companion to the binding callback. Every failure along the way is reported
 * as the same ScriptError for the name.
 */
#include "app/created_objects.h"

#include <QWidget>
#include <exception>
#include <optional>
#include <string>

#include "app/page_coordinates.h"
#include "container/project.h"
#include "objects/build_helpers.h"
#include "objects/kv_shape.h"
#include "objects/object_builders.h"
#include "objects/page_builder.h"
#include "objects/shape_painter.h"
#include "script/script_error.h"
#include "text/ascii_case.h"

namespace orvessa::app {
namespace {

constexpr text::Color kBlack = 0x000000;
constexpr text::Color kWhite = 0xFFFFFF;

// The authored shape codes.
constexpr std::uint8_t kRectangle = 1;
constexpr std::uint8_t kEllipse = 2;
constexpr std::uint8_t kLine = 3;

// All three shape kinds start at 65 by 65, with a solid white fill and a solid black outline; only
// the shape code differs.
container::ShapeObject Shape(std::uint8_t code) {
  container::ShapeObject shape;
  shape.visible = shape.enabled = true;
  shape.brush_style = 1;  // solid
  shape.pen_style = 1;    // solid
  shape.fill_color = kWhite;
  shape.line_color = kBlack;
  shape.shape = code;
  shape.width = shape.height = 65;
  return shape;
}

// The record of a new object of the kind, as the class templates had it: shown, enabled, black
// on white, at the page's top-left corner.
std::optional<container::ObjectData> TemplateRecord(std::string_view kind) {
  // Kinds are compared exactly as given, so the caller lower-cases them first. An unknown kind
  // gives nothing.
  if (kind == "text") {
    container::TextObject text;
    text.visible = text.enabled = text.transparent = true;
    text.color = kWhite;
    text.width = 65;
    text.height = 13;
    return text;
  }
  if (kind == "edit") {
    container::EditObject edit;
    edit.visible = edit.enabled = edit.tab_stop = edit.three_d = true;
    edit.ColorNormal = kWhite;
    edit.ColorNormalF = kBlack;
    edit.width = 121;
    edit.height = 21;
    return edit;
  }
  if (kind == "button") {
    container::ButtonObject button;
    button.visible = button.enabled = button.tab_stop = true;
    button.width = 75;
    button.height = 25;
    return button;
  }
  if (kind == "image") {
    container::ImageObject image;
    image.visible = image.enabled = true;
    image.width = 105;
    image.height = 105;
    return image;
  }
  // A hotspot starts as a rectangle record; CreateObject turns it into a hot spot after building.
  if (kind == "rectangle" || kind == "hotspot") return Shape(kRectangle);
  if (kind == "circle") return Shape(kEllipse);
  if (kind == "line") return Shape(kLine);
  if (kind == "browser") {
    container::BrowserObject browser;
    browser.visible = browser.tab_stop = browser.scroll_bars = browser.border_3d = true;
    browser.width = 300;
    browser.height = 150;
    return browser;
  }
  if (kind == "timer") {
    container::TimerObject timer;
    timer.interval = 1000;  // switched off until a script switches it on
    return timer;
  }
  if (kind == "sound") {
    container::SoundObject sound;
    sound.volume = 9999;  // the loudest a record holds
    return sound;
  }
  if (kind == "flash") {
    container::FlashObject flash;
    flash.visible = flash.playing = flash.loop = true;
    flash.background_color = kWhite;
    flash.width = flash.height = 192;
    return flash;
  }
  return std::nullopt;
}

// Only direct children of the page count, so an object with the same name deeper in the tree does
// not block the name.
bool NameTaken(const QWidget& page, const QString& name) {
  return page.findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr;
}

// If a builder did not place its object on the page, this throws logic_error, which CreateObject
// turns into its failure.
QObject& Made(const QWidget& page, std::string_view prefix, std::string_view name) {
  QObject* made =
      page.findChild<QObject*>(objects::ComponentName(prefix, name), Qt::FindDirectChildrenOnly);
  if (made == nullptr) throw std::logic_error("the new object is not on its page");
  return *made;
}

}  // namespace

QObject& CreateObject(QWidget& page, int page_number, std::string_view kind, std::string_view name,
                      objects::BuildServices& services, const std::function<void(QObject&)>& bind) {
  // Lower-casing first makes "Button" and "button" the same kind, and keeps the name in the error
  // message lower-case.
  const std::string lower_kind = text::AsciiLower(kind);
  const std::string lower_name = text::AsciiLower(name);
  const script::ScriptError failure("Failed creating the component with name \"" + lower_name +
                                    "\".");
  const std::optional<container::ObjectData> record = TemplateRecord(lower_kind);
  if (!record) throw failure;
  // A sound also gets a hidden track bar named "SND" + name, so that name must be free too.
  const bool sound = lower_kind == "sound";
  if (NameTaken(page, objects::ComponentName("OBJ", lower_name)) ||
      (sound && NameTaken(page, objects::ComponentName("SND", lower_name)))) {
    throw failure;
  }
  // Loaded Flash objects end the program where movies cannot be shown; a new one just fails.
  if (lower_kind == "flash" && !services.FlashAvailable()) throw failure;

  // Runtime records take nothing from a project file, so one default-constructed project serves
  // every call.
  static const container::Project kNoProject;
  objects::BuildContext context{page, page_number, kNoProject, services};
  const container::Object object{lower_name, *record, {}};
  try {
    // std::visit calls the BuildObject overload for the record's own type, as loading does.
    std::visit([&](const auto& data) { objects::BuildObject(context, object, data); }, object.data);
    QObject& made = Made(page, "OBJ", lower_name);
    if (lower_kind == "hotspot") {
      // The hotspot record was a rectangle, so the object built here is a TKVShape.
      static_cast<objects::TKVShape&>(made).SetShape(objects::TShapeType::stHotSpot);
    }
    // The record's place is on the page, which may be scrolled.
    if (auto* widget = qobject_cast<QWidget*>(&made)) MoveOnPage(*widget, widget->pos());
    // Binding comes last, after the object is placed, and the track bar is bound after its sound.
    bind(made);
    if (sound) bind(Made(page, "SND", lower_name));
    return made;
  } catch (const std::exception&) {
    throw failure;
  }
}

}  // namespace orvessa::app
