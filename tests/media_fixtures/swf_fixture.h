#pragma once

#include <string>
#include <vector>

namespace orvessa::media_fixtures {

// What the first frame of SwfMovie does, in this order, before the movie stops itself.
struct SwfScript {
  // FSCommand(command, args): a GetURL action to "FSCommand:" + command with the args as target.
  struct FsCommand {
    std::string command, args;
  };
  // flash.external.ExternalInterface.call(function, arguments...), with text arguments.
  struct ExternalCall {
    std::string function;
    std::vector<std::string> arguments;
  };
  // name = value, text variables of the main timeline, set first.
  struct Variable {
    std::string name, value;
  };
  std::vector<Variable> variables;
  std::vector<FsCommand> fs_commands;
  std::vector<ExternalCall> external_calls;
  // Frames after the first; each calls FSCommand("frame", its number counted from 1).
  int more_frames = 0;
  // Whether each frame stops the movie; else it plays on, and starts again after its last.
  bool stops = true;
};

// An uncompressed ("FWS") version 8 movie of 200 x 100 pixels with an AVM1 action block in its
// first frame. Texts are written as they are given (UTF-8 for a version 8 movie). With
// `actionscript3` its file attributes declare it a movie of the second ActionScript (AVM2),
// although its actions stay AVM1.
std::string SwfMovie(const SwfScript& script, bool actionscript3 = false);

}  // namespace orvessa::media_fixtures
