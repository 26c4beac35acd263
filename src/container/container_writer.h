#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "container/scramble.h"

namespace orvessa::container {

// The separator every writer stores after each field.
inline constexpr std::string_view kStandardSeparator{"\0\1\0\1\0\1\0\1\0\1", 10};

// The fields as stored, each followed by the standard separator.
std::string JoinFields(const std::vector<std::string>& raw_fields);

// The index of the first field that would not come back byte for byte when the joined fields
// are read, or nothing when all of them come back and the reader finds `key`. A field fails when
// its bytes contain or complete a separator, or put a bare zero at offset 7.
std::optional<std::size_t> FindMiscutField(const std::vector<std::string>& raw_fields,
                                           ScrambleKey key);

// A key from 1 to 99 taken from the content, so that the same project always gets the same key.
ScrambleKey ChooseScrambleKey(std::string_view content);

// Produces the stored fields of a project for one key.
using FieldEncoder = std::function<std::vector<std::string>(ScrambleKey)>;

// The container of the fields that `encode_fields` gives for the first key, from `preferred` on
// through 99 and round from 1, whose container reads back identically. Throws ContainerError
// when no key does; `preferred` must lie in 1..99.
std::string WriteContainer(const FieldEncoder& encode_fields, ScrambleKey preferred);

}  // namespace orvessa::container
