#pragma once

#include "script/command_call.h"

namespace orvessa::script {

// 109 to 114: the main window's network client and server.
void LanSetHost(const CommandCall& call);
void LanSetPort(const CommandCall& call);
void LanStartServer(const CommandCall& call);
void LanStopServer(const CommandCall& call);
void LanSendText(const CommandCall& call);
void LanSendFile(const CommandCall& call);

}  // namespace orvessa::script
