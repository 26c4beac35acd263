#pragma once

#include <optional>
#include <string_view>

#include "script/command_call.h"

namespace orvessa::script {

// The commands of the shared settings file (Runtime::settings). A bare file name is a file of
// the Windows folder; writes and reads before a file is named fail.
void IniOpen(const CommandCall& call);        // 102
void IniWriteText(const CommandCall& call);   // 103
void IniWriteFloat(const CommandCall& call);  // 104
void IniWriteBool(const CommandCall& call);   // 105

// The reads of the evaluator, with the legacy object's conversions: a value that is no number
// reads as the default, an integer may be written in hexadecimal after "0x" or "$".
double IniReadFloat(Runtime& runtime, std::string_view section, std::string_view key,
                    double fallback);
bool IniReadBool(Runtime& runtime, std::string_view section, std::string_view key, bool fallback);

}  // namespace orvessa::script
