#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1256 is the engine's text encoding; UTF-8 is what the host and its file names speak.
namespace orvessa::services {

// Every one of the 256 bytes has a Unicode form, so this never loses anything.
std::string Cp1256ToUtf8(std::string_view cp1256);

// A character without a Windows-1256 form becomes "?", and so does each byte of malformed UTF-8.
// Farsi Yeh (U+06CC) becomes Arabic Yeh (0xED) and Persian and Arabic-Indic digits become ASCII
// digits, because Persian keyboards on the host type those characters where the legacy texts
// hold the Windows-1256 ones.
std::string Utf8ToCp1256(std::string_view utf8);

// Like Utf8ToCp1256, but nothing when any character would have become "?".
std::optional<std::string> TryUtf8ToCp1256(std::string_view utf8);

// Reads the system's Windows-1256 table now, which the first conversion does otherwise: a
// thread can take that off the one that converts first.
void ReadCodepageTable();

}  // namespace orvessa::services
