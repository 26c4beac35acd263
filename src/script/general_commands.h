#pragma once

#include "script/command_call.h"

namespace orvessa::script {

// 5: the warning box, whose failures do not stop the script.
void ShowWarningBox(const CommandCall& call);
// 9
void QuitPlayer(const CommandCall& call);
// 20: the number of the button pressed goes to "_result".
void ShowMessageBox(const CommandCall& call);
// 23: the running script stops before its next line.
void ExitScript(const CommandCall& call);
// 121 and up: user function N - 120.
void CallUserFunction(const CommandCall& call);

}  // namespace orvessa::script
