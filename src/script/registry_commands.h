#pragma once

#include "script/command_call.h"

namespace orvessa::script {

// The commands of the shared registry object (Runtime::registry). Opening a key reports
// nothing when it fails; every write needs an open key.
void RegSetRoot(const CommandCall& call);       // 49
void RegOpenKey(const CommandCall& call);       // 50
void RegCreateKey(const CommandCall& call);     // 51
void RegDeleteKey(const CommandCall& call);     // 52
void RegWriteText(const CommandCall& call);     // 53
void RegWriteInteger(const CommandCall& call);  // 54
void RegWriteFloat(const CommandCall& call);    // 55
void RegWriteBool(const CommandCall& call);     // 56

}  // namespace orvessa::script
