#pragma once

#include <string_view>

#include "script/decoded_line.h"
#include "script/statements.h"

namespace orvessa::script {

// One line that is not a block statement: an assignment or a numbered command.
void DoAction(Runtime& runtime, ScriptTarget target, std::string_view line, int thread_tag);

// The same for a line decoded beforehand, as the statement engine keeps them.
void RunDecodedLine(Runtime& runtime, ScriptTarget target, const DecodedLine& line, int thread_tag);

}  // namespace orvessa::script
