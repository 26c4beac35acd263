/*
 * Declares per-field decoding into an application or page record, which updates the record in
 * place, and whole-record encoding, which returns all of that record's fields at once.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "container/project.h"
#include "container/scramble.h"

// Header fields 1 to 10 and page fields 12 to 34, unscrambled.
namespace orvessa::container {

void DecodeApplicationField(Application& application, int number, std::string_view text,
                            ScrambleKey key);
std::vector<std::string> EncodeApplicationFields(const Application& application, ScrambleKey key);

void DecodePageField(Page& page, int number, std::string_view text, ScrambleKey key);
std::vector<std::string> EncodePageFields(const Page& page, ScrambleKey key);

}  // namespace orvessa::container
