#pragma once

#include <string>
#include <string_view>
#include <vector>

// The small text conventions shared by the fields of a container.
namespace orvessa::container {

// Decimal text with the platform's strictness; throws ContainerError
// "'<text>' is not a valid integer value".
int ParseNumber(std::string_view text);

// A stored script turns every byte 01 into a carriage return; writing turns them back. A script
// that holds a byte 01 of its own cannot be written (ContainerError).
std::string ScriptFromStored(std::string_view stored);
std::string ScriptToStored(std::string_view script);

// Lines as a list control takes them: split at CR, LF or CR LF; a trailing break adds no line.
std::vector<std::string> SplitLines(std::string_view text);
// Each line followed by CR LF, so that SplitLines gives the same lines back. A line holding a CR
// or LF of its own cannot be written (ContainerError).
std::string JoinLines(const std::vector<std::string>& lines);

// Where an object header may stand: the unscrambled field begins with "FORM" or "EMBD".
bool BeginsPageOrEmbedMarker(std::string_view text);
// Elsewhere past an object's last field: the unscrambled field begins with a byte 00 to 09.
bool BeginsObjectHeader(std::string_view text);

}  // namespace orvessa::container
