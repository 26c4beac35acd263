#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/conditions.h"
#include "script/decoded_line.h"
#include "script/for_loop.h"

namespace orvessa::script {

// One line of a script with everything that can be known without running it. Nothing here
// depends on variables, so a parsed script can be run again and from several threads.
//
// A loop body is not a script of its own but a range of the same lines, so that every line is
// parsed once however deeply the blocks nest. Block ends are found over the whole text; a run
// over a range treats an end at or past the range's end as missing, as a scan of the range alone
// would (only an Else at the top of a loop body meets this: its End is the loop's).
struct ScriptLine {
  enum class Kind { kIf, kElse, kFor, kWhile, kOther };

  Kind kind = Kind::kOther;
  int close = -1;  // If, Else, For, While: index of the line that closes the block, -1 when none
  int else_line = -1;       // If: index of the last Else at the block's own depth, -1 when none
  ConditionLine condition;  // If, While
  ForHeader for_header;     // For
  DecodedLine decoded;      // Other, Else
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
};

// Lines as split, each still with its trailing D8 if it has one.
std::shared_ptr<const ParsedScript> ParseScriptLines(const std::vector<std::string>& raw_lines);

// The parsed form of a script text, kept per thread so that event scripts that run again are not
// cut anew.
std::shared_ptr<const ParsedScript> CachedParsedScript(std::string_view text);

}  // namespace orvessa::script
