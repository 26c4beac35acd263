#pragma once

#include <memory>
#include <string_view>

#include "script/bound_variable.h"
#include "script/text_expression.h"

namespace orvessa::script {

struct Runtime;

// A line "$name = expression", cut once.
struct TextAssignment {
  BoundText target;
  std::shared_ptr<const TextExpression> expression;
  // "$t = $t + ...", whose other parts only read (literals, variables without an index): the
  // stored text can be appended to where it is, since nothing can change it while the other
  // parts are evaluated on this thread. Another thread's change counts as made before.
  bool appends = false;
};

TextAssignment ReadTextAssignment(std::string_view name, std::string_view expression);

// The value the expression gives, stored. Appending costs what is appended, not the whole
// text: the result is the same as long as no escape or folder macro comes into play, which the
// stored text's note and a look at the appended part and the join tell.
void RunTextAssignment(Runtime& runtime, const TextAssignment& assignment);

}  // namespace orvessa::script
