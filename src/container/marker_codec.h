#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "container/project.h"
#include "container/scramble.h"

// Marker fields: the four tag letters scrambled, one raw byte 05, the payload scrambled.
namespace orvessa::container {

inline constexpr std::string_view kPageTag = "FORM";

// The first four bytes of an unscrambled field; the payload starts after the byte 05.
std::string_view MarkerTagOf(std::string_view text);
std::string_view MarkerPayloadOf(std::string_view text);

// The marker of an unscrambled field whose tag is one of "EMBD", "FONT", "CURS", "DBAS", "THRD"
// and "FUNC"; nothing for any other field (the page marker "FORM" included).
std::optional<Marker> DecodeMarker(std::string_view text);

std::string_view TagOf(const Marker& marker);

// The stored field of a marker or of the page marker with the given payload. Throws
// ContainerError for a marker whose parts would not read back the same.
std::string EncodeMarker(const Marker& marker, ScrambleKey key);
std::string EncodePageMarker(std::string_view page_name, ScrambleKey key);

}  // namespace orvessa::container
