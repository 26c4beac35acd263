#pragma once

#include <string>
#include <string_view>

namespace orvessa::script {

class Host;

// "[src]", "[srcdrive]", "[win]", "[sys]", "[temp]" and "[usb1]" to "[usb10]", each replaced at
// its first occurrence, regardless of letter case. The caller applies it only to texts that
// begin with "[".
std::string ExpandFolderMacros(std::string text, Host& host);

// The drive of a Windows path: 'C:' for 'C:\x\y', the server and share for '\\server\share\x',
// else empty.
std::string DrivePart(std::string_view path);

}  // namespace orvessa::script
