#pragma once

#include "script/command_line.h"
#include "script/statements.h"

namespace orvessa::script {

struct Runtime;

// The general commands built so far: the warning and message boxes (5, 20), quitting (9) and
// the calls of user functions (121 and up). Returns false for any other command number.
bool RunGeneralCommand(Runtime& runtime, ScriptTarget target, const DecodedLine& line,
                       int thread_tag);

}  // namespace orvessa::script
