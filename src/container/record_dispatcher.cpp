/*
 * Turns each field of a container into part of a Project. Every raw field is unscrambled and
 * routed by its running number to the header, marker, page, object header or property decoder, and
 * these act on the last page and its last object. Some branches rewrite the number so that a
 * misplaced marker or header is handled as one and the numbering after it stays in step.
 */
#include "container/record_dispatcher.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "container/container_error.h"
#include "container/field_text.h"
#include "container/marker_codec.h"
#include "container/object_layouts.h"
#include "container/object_records.h"
#include "container/page_records.h"

namespace orvessa::container {
namespace {

constexpr std::string_view kMagic = "KVC";
constexpr int kLastHeaderField = 10;
constexpr int kLastPageField = 34;

}  // namespace

void RecordDispatcher::DispatchField(std::string_view raw, int& number) {
  // Saved before dispatch because the handlers may rewrite number; the page count names the page
  // being read, counting from 1.
  const int dispatched_as = number;
  try {
    DispatchUnscrambled(UnscrambleText(raw, key_), number);
  } catch (const ContainerError& error) {
    const std::string page =
        project_.pages.empty() ? "" : " of page " + std::to_string(project_.pages.size());
    throw ContainerError("Field " + std::to_string(dispatched_as) + page + ": " + error.what());
  }
}

void RecordDispatcher::DispatchUnscrambled(std::string_view text, int& number) {
  if (number == 0) {
    // Only the text after the three-character magic is kept, and min stops substr from throwing on
    // a shorter field.
    project_.application.magic_suffix = text.substr(std::min(text.size(), kMagic.size()));
  } else if (number <= kLastHeaderField) {
    DecodeApplicationField(project_.application, number, text, key_);
  } else if (number == kMarkerField) {
    DispatchMarkerField(text, number);
  } else if (number <= kLastPageField) {
    DecodePageField(CurrentPage(), number, text, key_);
  } else if (number == kObjectHeaderField) {
    DispatchObjectHeader(text, number);
  } else {
    DispatchPropertyField(text, number);
  }
}

void RecordDispatcher::DispatchMarkerField(std::string_view text, int& number) {
  if (MarkerTagOf(text) == kPageTag) {
    // The field number stays 11, so the page fields follow as 12 to 34.
    project_.pages.emplace_back().name = MarkerPayloadOf(text);
    return;
  }
  std::optional<Marker> marker = DecodeMarker(text);
  // A field at 11 that is no marker is skipped, and the next one is taken as page field 12.
  if (!marker) return;
  (project_.pages.empty() ? project_.markers : project_.pages.back().markers)
      .push_back(std::move(*marker));
  // Set one below the marker field, so that once the running number moves on, the next field is
  // again taken at 11 and markers can follow one another.
  number = kMarkerField - 1;
}

void RecordDispatcher::DispatchObjectHeader(std::string_view text, int& number) {
  // After the page fields, a page or embed marker can stand where an object header is due, so it
  // is handled as a marker.
  if (BeginsPageOrEmbedMarker(text)) {
    number = kMarkerField;
    DispatchMarkerField(text, number);
    return;
  }
  CurrentPage().objects.push_back(DecodeObjectHeader(text, key_));
}

void RecordDispatcher::DispatchPropertyField(std::string_view text, int& number) {
  Page& page = CurrentPage();
  if (page.objects.empty()) {
    throw ContainerError("A property field comes before any object header.");
  }
  Object& object = page.objects.back();
  // Fields the object's layout claims are decoded. The rest are tested first as a marker, then as
  // an object header, and any other field is kept in ignored_fields so that it can be written
  // back.
  if (DecodeObjectProperty(object, number, text, key_, picture_count_)) return;
  if (BeginsPageOrEmbedMarker(text)) {
    number = kMarkerField;
    DispatchMarkerField(text, number);
  } else if (BeginsObjectHeader(text)) {
    number = kObjectHeaderField;
    DispatchObjectHeader(text, number);
  } else {
    object.ignored_fields.emplace_back(text);
  }
}

Page& RecordDispatcher::CurrentPage() {
  if (project_.pages.empty()) throw ContainerError("No page marker came before this page field.");
  return project_.pages.back();
}

Project LoadProject(std::string_view container) {
  RecordDispatcher dispatcher(FindScrambleKey(container));
  ReadContainer(container, dispatcher);
  return std::move(dispatcher.project());
}

}  // namespace orvessa::container
