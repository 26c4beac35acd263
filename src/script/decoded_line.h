#pragma once

#include <string>
#include <string_view>

namespace orvessa::script {

// A line that is not a block statement, decoded once; running it evaluates what it names.
struct DecodedLine {
  enum class Kind { kEmpty, kAssignNumber, kAssignText, kAssignBool, kCommand, kBadNumber };

  Kind kind = Kind::kEmpty;
  std::string name;  // assignments: the variable name as written after its prefix
  // assignments: the expression; kCommand: the line as written; kBadNumber: the conversion
  // message
  std::string value;
  int number = 0;  // kCommand
};

DecodedLine DecodeLine(std::string_view line);

}  // namespace orvessa::script
