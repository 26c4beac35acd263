/*
 * Rules for how the application words and reacts to a runtime error message.
 */
#include "app/error_rules.h"

#include "text/ascii_case.h"

namespace orvessa::app {

std::string ApplicationErrorMessage(std::string_view message) {
  // The match ignores ASCII letter case, so "Is Not A Valid Integer Value" is caught too.
  if (text::AsciiLower(message).find("is not a valid integer value") != std::string::npos) {
    return "Failed to convert the values.";
  }
  return std::string(message);
}

ErrorReaction ReactionToError(std::string_view message, std::string_view error_script) {
  // The prefix test is case-sensitive and wins even when an error script exists.
  if (message.starts_with("Access")) return ErrorReaction::kIgnore;
  return error_script.empty() ? ErrorReaction::kMessageBox : ErrorReaction::kRunErrorScript;
}

}  // namespace orvessa::app
