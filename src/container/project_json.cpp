/*
 * Converts a Project to its ordered JSON form and back. Each level has a ToJson/FromJson pair that
 * visits the same fields in the same order through shared visitor functions, so the keys written
 * are the keys read back. Reading passes one picture counter by reference to every JsonReader, so
 * it runs across the application, the project's markers and every page in document order. Each
 * reader also carries the JSON path of its node, which is where error messages take their prefix.
 */
#include "container/project_json.h"

#include <string>
#include <type_traits>
#include <utility>

#include "container/json_codecs.h"
#include "container/marker_codec.h"
#include "container/object_layouts.h"
#include "container/record_layouts.h"
#include "services/codepage.h"

namespace orvessa::container {
namespace {

constexpr std::string_view kUnknownKind = "unknown";

// Builds the path of an array element: an empty parent with "pages" and 2 gives "pages[2]", and
// the parent "pages[2]" with "objects" and 5 gives "pages[2].objects[5]".
std::string Indexed(const std::string& path, std::string_view name, std::size_t i) {
  return (path.empty() ? "" : path + ".") + std::string(name) + "[" + std::to_string(i) + "]";
}

// Markers --------------------------------------------------------------------------------------

template <class V>
void VisitMarker(EmbeddedFileMarker& m, V& v) {
  // Each marker kind has one visitor template that serves both JsonWriter and JsonReader, so both
  // directions use the same key names in the same order.
  v.Text("file_name", m.file_name);
}
template <class V>
void VisitMarker(FontMarker& m, V& v) {
  v.Text("path", m.path);
}
template <class V>
void VisitMarker(CursorMarker& m, V& v) {
  v.Text("path", m.path);
}
template <class V>
void VisitMarker(TOVDatabase& m, V& v) {
  v.Text("name", m.name);
  v.Text("connection", m.connection);
}
template <class V>
void VisitMarker(ThreadMarker& m, V& v) {
  v.Digits("digits", m.digits);
}
template <class V>
void VisitMarker(TFunc& m, V& v) {
  v.Text("name", m.name);
  v.Text("shortcut", m.shortcut);
  v.Int("thread", m.thread);
  v.Script("body", m.body);
}

Json MarkersToJson(const std::vector<Marker>& markers) {
  Json array = Json::array();
  // Each marker is copied because the visitors take non-const references, which a const element
  // would not bind to.
  for (Marker marker : markers) {
    Json json = Json::object();
    // The tag is set before the fields so that it is the first key of every entry; MarkersFromJson
    // reads it first to pick the alternative.
    json["tag"] = std::string(TagOf(marker));
    JsonWriter writer(json);
    std::visit([&](auto& m) { VisitMarker(m, writer); }, marker);
    array.push_back(std::move(json));
  }
  return array;
}

std::optional<Marker> EmptyMarkerTagged(std::string_view tag) {
  std::optional<Marker> found;
  // Tries every alternative of Marker in index order. A default-constructed one is asked for its
  // tag, and on a match `found` takes a fresh empty marker of that alternative for the reader to
  // fill. For example, "FONT" yields an empty FontMarker. When no tag matches, `found` stays
  // empty.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((TagOf(Marker(std::in_place_index<I>)) == tag ? void(found.emplace(std::in_place_index<I>))
                                                   : void()),
     ...);
  }
  (std::make_index_sequence<std::variant_size_v<Marker>>{});
  return found;
}

std::vector<Marker> MarkersFromJson(JsonReader& parent, int& pictures) {
  std::vector<Marker> markers;
  const Json& array = parent.ArrayAt("markers", false);
  for (std::size_t i = 0; i < array.size(); ++i) {
    // Each entry gets its own reader whose path names it, such as "pages[1].markers[0]", so a bad
    // field is reported under that element.
    JsonReader reader(array[i], Indexed(parent.path(), "markers", i), pictures);
    std::string tag;
    reader.Text("tag", tag);
    std::optional<Marker> marker = EmptyMarkerTagged(tag);
    // The next line dereferences `marker`, so this relies on Fail not returning.
    if (!marker) reader.Fail("tag", "unknown marker tag '" + tag + "'");
    std::visit([&](auto& m) { VisitMarker(m, reader); }, *marker);
    reader.Finish();
    markers.push_back(std::move(*marker));
  }
  return markers;
}

// Objects --------------------------------------------------------------------------------------

Json ObjectToJson(const Object& object) {
  Json json = Json::object();
  std::visit(
      [&](const auto& data) {
        using Kind = std::remove_cvref_t<decltype(data)>;
        // An unknown object keeps only its raw header under the kind "unknown". It has no name,
        // switches or properties, which matches the empty name it carries in the model.
        if constexpr (std::is_same_v<Kind, UnknownObject>) {
          json["kind"] = std::string(kUnknownKind);
          JsonWriter(json).Text("header", data.header);
        } else {
          json["kind"] = std::string(ObjectLayout<Kind>::kName);
          JsonWriter(json).Text("name", object.name);
          // Switches and properties go into separate nested objects, switches first, each filled
          // by the kind's layout. This follows the model's order of switch members before property
          // members.
          Json switches = Json::object();
          JsonWriter switch_writer(switches);
          ObjectLayout<Kind>::Switches(data, switch_writer);
          json["switches"] = std::move(switches);
          Json properties = Json::object();
          JsonWriter property_writer(properties);
          ObjectLayout<Kind>::Properties(data, property_writer);
          json["properties"] = std::move(properties);
        }
      },
      object.data);
  // The key is written only when the list has entries, and ObjectFromJson reads it only when it is
  // present, so an empty list round-trips as an absent key.
  if (!object.ignored_fields.empty())
    JsonWriter(json).Lines("ignored_fields", object.ignored_fields);
  return json;
}

Object ObjectFromJson(const Json& json, const std::string& path, int& pictures) {
  JsonReader reader(json, path, pictures);
  std::string kind;
  reader.Text("kind", kind);
  Object object;
  bool known = false;
  // ForEachKnownKind passes a default instance of each known kind. The first kind whose layout
  // name equals `kind` is filled and moved into the object, and `known` makes every later call
  // return at once.
  ForEachKnownKind([&](auto data) {
    using Kind = decltype(data);
    if (known || kind != ObjectLayout<Kind>::kName) return;
    known = true;
    reader.Text("name", object.name);
    // The switches and properties get their own readers and are finished separately, so errors
    // inside them carry paths such as "pages[0].objects[3].switches".
    JsonReader switches(*reader.Find("switches", true), reader.PathOf("switches"), pictures);
    ObjectLayout<Kind>::Switches(data, switches);
    switches.Finish();
    JsonReader properties(*reader.Find("properties", true), reader.PathOf("properties"), pictures);
    ObjectLayout<Kind>::Properties(data, properties);
    properties.Finish();
    object.data = std::move(data);
  });
  if (!known) {
    // Only the literal "unknown" reaches the header branch. Any other unmatched kind fails, with
    // its name in the message.
    if (kind != kUnknownKind) reader.Fail("kind", "unknown object kind '" + kind + "'");
    UnknownObject unknown;
    reader.Text("header", unknown.header);
    object.data = std::move(unknown);
  }
  if (reader.Find("ignored_fields", false)) reader.Lines("ignored_fields", object.ignored_fields);
  reader.Finish();
  return object;
}

// Pages and the project -----------------------------------------------------------------------

Json PageToJson(const Page& page) {
  Json json = Json::object();
  JsonWriter writer(json);
  writer.Text("name", page.name);
  VisitPageFields(page, writer);
  Json objects = Json::array();
  for (const Object& object : page.objects) objects.push_back(ObjectToJson(object));
  json["objects"] = std::move(objects);
  json["markers"] = MarkersToJson(page.markers);
  return json;
}

Page PageFromJson(const Json& json, const std::string& path, int& pictures) {
  JsonReader reader(json, path, pictures);
  Page page;
  reader.Text("name", page.name);
  // Reads in the same order PageToJson writes: name, page fields, objects, then markers.
  VisitPageFields(page, reader);
  const Json& objects = reader.ArrayAt("objects", false);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    page.objects.push_back(ObjectFromJson(objects[i], Indexed(path, "objects", i), pictures));
  }
  // The markers are read through the page's own reader, so their paths come out as
  // "pages[i].markers[j]".
  page.markers = MarkersFromJson(reader, pictures);
  reader.Finish();
  return page;
}

Json ApplicationToJson(const Application& application) {
  Json json = Json::object();
  JsonWriter writer(json);
  writer.Text("magic_suffix", application.magic_suffix);
  VisitApplicationFields(application, writer);
  return json;
}

Application ApplicationFromJson(const Json& json, int& pictures) {
  // The fixed label "application" is the path prefix for errors in this node, since the node is
  // not an array element.
  JsonReader reader(json, "application", pictures);
  Application application;
  reader.UnusedRest("magic_suffix", application.magic_suffix);
  VisitApplicationFields(application, reader);
  reader.Finish();
  return application;
}

}  // namespace

nlohmann::ordered_json ProjectToJson(const Project& project) {
  Json json = Json::object();
  json["application"] = ApplicationToJson(project.application);
  json["markers"] = MarkersToJson(project.markers);
  Json pages = Json::array();
  for (const Page& page : project.pages) pages.push_back(PageToJson(page));
  json["pages"] = std::move(pages);
  Json resources = Json::array();
  for (const ResourceRef& resource : project.resources) {
    Json entry = Json::object();
    JsonWriter writer(entry);
    writer.Text("name", resource.name);
    writer.Text("file", resource.file);
    resources.push_back(std::move(entry));
  }
  json["resources"] = std::move(resources);
  // The model holds the payload as Windows-1256 bytes, and the JSON holds it as UTF-8. An absent
  // payload is written as null, not left out as a missing key.
  json["appended_payload"] = project.appended_payload
                                 ? Json(services::Cp1256ToUtf8(*project.appended_payload))
                                 : Json(nullptr);
  return json;
}

Project ProjectFromJson(const nlohmann::ordered_json& json) {
  // One counter serves the whole read. It starts at zero and is shared by reference with every
  // reader below.
  int pictures = 0;
  JsonReader reader(json, "", pictures);
  Project project;
  project.application = ApplicationFromJson(*reader.Find("application", true), pictures);
  project.markers = MarkersFromJson(reader, pictures);
  const Json& pages = reader.ArrayAt("pages", true);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    project.pages.push_back(PageFromJson(pages[i], Indexed("", "pages", i), pictures));
  }
  const Json& resources = reader.ArrayAt("resources", false);
  for (std::size_t i = 0; i < resources.size(); ++i) {
    // Each resource entry gets its own reader with a path such as "resources[4]" and is finished
    // before the next one starts.
    JsonReader entry(resources[i], Indexed("", "resources", i), pictures);
    ResourceRef& resource = project.resources.emplace_back();
    entry.Text("name", resource.name);
    entry.Text("file", resource.file);
    entry.Finish();
  }
  const Json* payload = reader.Find("appended_payload", false);
  // A missing key and an explicit null both leave the payload absent. Otherwise the optional is
  // emplaced first, so that Text has a string to fill.
  if (payload != nullptr && !payload->is_null()) {
    project.appended_payload.emplace();
    reader.Text("appended_payload", *project.appended_payload);
  }
  reader.Finish();
  return project;
}

}  // namespace orvessa::container
