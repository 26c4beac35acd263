/*
 * Reads and writes the application header fields and the page fields with the same PropertyReader
 * and PropertyWriter used for object properties, walking them through VisitApplicationFields and
 * VisitPageFields.
 */
#include "container/page_records.h"

#include <utility>

#include "container/record_codecs.h"
#include "container/record_layouts.h"

namespace orvessa::container {
void DecodeApplicationField(Application& application, int number, std::string_view text,
                            ScrambleKey key) {
  // A throwaway counter is passed because the reader needs a picture count even for records that
  // are not images.
  int no_pictures = 0;
  PropertyReader reader(number - 1, text, key, no_pictures);
  VisitApplicationFields(application, reader);
}

std::vector<std::string> EncodeApplicationFields(const Application& application, ScrambleKey key) {
  PropertyWriter writer(key);
  VisitApplicationFields(application, writer);
  return std::move(writer.fields());
}

void DecodePageField(Page& page, int number, std::string_view text, ScrambleKey key) {
  int no_pictures = 0;
  // Page field numbers are shifted by kFirstPageField and application field numbers by 1, which
  // gives zero-based positions in both cases.
  PropertyReader reader(number - kFirstPageField, text, key, no_pictures);
  VisitPageFields(page, reader);
}

std::vector<std::string> EncodePageFields(const Page& page, ScrambleKey key) {
  PropertyWriter writer(key);
  VisitPageFields(page, writer);
  return std::move(writer.fields());
}

}  // namespace orvessa::container
