#pragma once

#include "script/command_call.h"

namespace orvessa::script {

// Fetches the address a1 into the file a2, blocking the script's thread until it ends.
void FetchWebFile(const CommandCall& call);  // 31

}  // namespace orvessa::script
