#pragma once

#include <string_view>

#include "script/command_call.h"

namespace orvessa::script {

struct Runtime;

// The file and clipboard commands and the pause. Copying, moving, renaming and deleting files
// report no failure, as on the legacy player; writing a text file does.
void Pause(const CommandCall& call);            // 25
void FileCopy(const CommandCall& call);         // 32
void FileMove(const CommandCall& call);         // 33
void FileRename(const CommandCall& call);       // 34
void FileDelete(const CommandCall& call);       // 35
void CopyToClipboard(const CommandCall& call);  // 38
void WriteTextFile(const CommandCall& call);    // 41

// Creates or replaces the file with the bytes: written beside it and renamed over it, so that
// a failure leaves the old file whole. Throws ScriptError with the platform's reason.
void ReplaceFile(Runtime& runtime, std::string_view windows_path, std::string_view bytes);

}  // namespace orvessa::script
