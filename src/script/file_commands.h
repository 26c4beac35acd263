#pragma once

#include <string_view>

namespace orvessa::script {

struct Runtime;

// The file and clipboard commands and the pause: copying, moving, renaming and deleting files
// (a failure is not reported, as on the legacy player), writing a text file (whose failure is),
// putting a text on the clipboard and sleeping. Returns false for any other command number.
bool RunFileCommand(Runtime& runtime, int number, std::string_view line);

}  // namespace orvessa::script
