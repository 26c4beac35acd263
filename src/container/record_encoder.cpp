/*
 * Produces the stored fields of a project in the order RecordDispatcher reads them, and refuses
 * layouts that would not read back the same. Encoder collects the fields in one vector: Add
 * scrambles unscrambled text, while marker fields go in as EncodeMarker returns them. Errors from
 * a page or object are rethrown with its number, counting from 1, put in front.
 */
#include "container/record_encoder.h"

#include <cstddef>

#include "container/container_error.h"
#include "container/field_text.h"
#include "container/marker_codec.h"
#include "container/object_records.h"
#include "container/page_records.h"

namespace orvessa::container {
namespace {

// Only the first object of a page stands at field 35; every later one must be recognised as a
// header where the previous object's fields end.
void CheckUnknownHeader(const UnknownObject& unknown, bool first_on_page) {
  const std::string_view header = unknown.header;
  // A header that begins with a kind code or marker would be decoded as that kind, or as a marker,
  // when it is read back.
  if (HasKnownKindCode(header) || BeginsPageOrEmbedMarker(header)) {
    throw ContainerError("An unknown object's header begins with a known kind code or marker.");
  }
  // Later objects are found only by BeginsObjectHeader in the property branch, so a header that
  // fails it would end up among the previous object's ignored fields.
  if (!first_on_page && !BeginsObjectHeader(header)) {
    throw ContainerError(
        "An unknown object's header that does not begin with a byte 00 to 09 can only open a "
        "page.");
  }
}

void CheckIgnoredField(std::string_view field) {
  // The dispatcher tests unclaimed fields for a marker and then for an object header before it
  // ignores them, so such a field would be read back as one of these.
  if (BeginsPageOrEmbedMarker(field) || BeginsObjectHeader(field)) {
    throw ContainerError("An ignored field would be read as a marker or an object header.");
  }
}

class Encoder {
 public:
  explicit Encoder(ScrambleKey key) : key_(key) {}

  std::vector<std::string> Encode(const Project& project) {
    Add(EncodeMagic(project.application));
    for (const std::string& field : EncodeApplicationFields(project.application, key_)) {
      Add(field);
    }
    // Written before the first page marker, so the dispatcher files them under the project rather
    // than under a page.
    for (const Marker& marker : project.markers) fields_.push_back(EncodeMarker(marker, key_));
    for (std::size_t p = 0; p < project.pages.size(); ++p) {
      try {
        EncodePage(project.pages[p]);
      } catch (const ContainerError& error) {
        throw ContainerError("Page " + std::to_string(p + 1) + ", " + error.what());
      }
    }
    return std::move(fields_);
  }

 private:
  static std::string EncodeMagic(const Application& application) {
    return "KVC" + application.magic_suffix;
  }

  void EncodePage(const Page& page) {
    fields_.push_back(EncodePageMarker(page.name, key_));
    for (const std::string& field : EncodePageFields(page, key_)) Add(field);
    for (std::size_t i = 0; i < page.objects.size(); ++i) {
      try {
        EncodeObject(page.objects[i], i == 0);
      } catch (const ContainerError& error) {
        throw ContainerError("object " + std::to_string(i + 1) + ": " + error.what());
      }
    }
    // After the page fields or the last object, only a page or embed marker is recognised, and any
    // other marker would be read as an object header or an ignored field. Once the EMBD marker
    // sets the numbering back to the marker field, the page's later markers read as markers.
    if (!page.markers.empty() && !std::holds_alternative<EmbeddedFileMarker>(page.markers[0])) {
      throw ContainerError("markers: the first marker of a page must be an EMBD marker.");
    }
    for (const Marker& marker : page.markers) fields_.push_back(EncodeMarker(marker, key_));
  }

  void EncodeObject(const Object& object, bool first_on_page) {
    if (const auto* unknown = std::get_if<UnknownObject>(&object.data)) {
      CheckUnknownHeader(*unknown, first_on_page);
    }
    Add(EncodeObjectHeader(object, key_));
    for (const std::string& field : EncodeObjectProperties(object, key_)) Add(field);
    for (const std::string& field : object.ignored_fields) {
      CheckIgnoredField(field);
      Add(field);
    }
  }

  void Add(const std::string& unscrambled) { fields_.push_back(ScrambleText(unscrambled, key_)); }

  ScrambleKey key_;
  std::vector<std::string> fields_;
};

}  // namespace

std::vector<std::string> EncodeProject(const Project& project, ScrambleKey key) {
  return Encoder(key).Encode(project);
}

}  // namespace orvessa::container
