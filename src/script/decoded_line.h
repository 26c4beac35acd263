#pragma once

#include <string>
#include <string_view>

#include "script/bound_variable.h"
#include "script/compiled_expression.h"
#include "script/text_assignment.h"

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

  // What running an assignment needs, made once with the line.
  LineExpression expression;       // kAssignNumber, kAssignBool
  BoundNumber number_target;       // kAssignNumber
  BoundBool bool_target;           // kAssignBool
  TextAssignment text_assignment;  // kAssignText
};

DecodedLine DecodeLine(std::string_view line);

}  // namespace orvessa::script
