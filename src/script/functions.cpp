/*
 * Parses a text expression through a per-thread cache keyed by its text, then evaluates the shared
 * parsed form against the runtime.
 */
#include "script/functions.h"

#include <memory>

#include "script/text_cache.h"
#include "script/text_expression.h"

namespace orvessa::script {

std::string CallBuiltinFunction(Runtime& runtime, std::string_view text) {
  thread_local TextCache<TextExpression> cache(ParseTextExpression);
  const std::shared_ptr<const TextExpression> expression = cache.Get(text);
  return EvaluateText(runtime, *expression);
}

}  // namespace orvessa::script
