#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "container/project.h"
#include "container/scramble.h"

// Object headers and property fields, unscrambled.
namespace orvessa::container {

bool HasKnownKindCode(std::string_view header);

// Kind code, name, then the kind's switch bytes. A code of none of the twelve kinds gives an
// UnknownObject holding the whole header.
Object DecodeObjectHeader(std::string_view text, ScrambleKey key);
std::string EncodeObjectHeader(const Object& object, ScrambleKey key);

// Applies property field `number` (36 on) to the object; false when its kind has no such field.
// `picture_count` numbers the pictures of image objects across the project.
bool DecodeObjectProperty(Object& object, int number, std::string_view text, ScrambleKey key,
                          int& picture_count);
// The property fields 36 on of the object's kind.
std::vector<std::string> EncodeObjectProperties(const Object& object, ScrambleKey key);

}  // namespace orvessa::container
