#pragma once

#include <string>
#include <string_view>

// Pure text operations on Windows paths ("\" separates folders, ":" ends a drive); no file is
// touched.
namespace orvessa::text {

// The file name (after the last "\" or ":") up to its first ".".
std::string FileBaseName(std::string_view path);
// The file name from its first "." on, the dot included; empty when it has none.
std::string FileExtFromFirstDot(std::string_view path);

// The file-name part: everything after the last "\" or ":".
std::string FileNamePart(std::string_view path);

// The file-name part's last "." and what follows it; empty when there is no ".".
std::string FileExtFromLastDot(std::string_view path);
// The folder without its drive: 'C:\a\b\f.txt' gives 'a\b'; a file in a root folder gives an
// empty text.
std::string PathWithoutDrive(std::string_view path);

}  // namespace orvessa::text
