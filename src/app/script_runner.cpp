/*
 * Runs script text against the shared runtime for one page and turns any std::exception that
 * escapes it into the project's error reaction. Run and RunQuietly differ only in whether a
 * failure reaches HandleException. All three entry points do nothing once Stop has set the atomic
 * flag, so a shutdown on another thread can cut off further scripts.
 */
#include "app/script_runner.h"

#include <exception>

#include "app/error_rules.h"
#include "script/runtime.h"
#include "script/statements.h"
#include "services/codepage.h"

namespace orvessa::app {

ScriptRunner::ScriptRunner(script::Runtime& runtime, MessageBoxes& boxes)
    : runtime_(runtime), boxes_(boxes) {}

void ScriptRunner::Run(int page, std::string_view script) {
  // A script that is empty returns before DoActions is ever called.
  if (stopped_ || script.empty()) return;
  try {
    script::DoActions(runtime_, script::ScriptTarget{page}, script, 0);
  } catch (const std::exception& error) {
    HandleException(error.what());
  }
}

void ScriptRunner::RunQuietly(int page, std::string_view script) {
  if (stopped_ || script.empty()) return;
  try {
    script::DoActions(runtime_, script::ScriptTarget{page}, script, 0);
  } catch (const std::exception&) {
    // Resize scripts fail silently by design.
  }
}

void ScriptRunner::HandleException(std::string_view raw_message) {
  if (stopped_) return;
  // The number form of "_error" is set first and then the string form with the message, so an
  // error script can read the message.
  const std::string message = ApplicationErrorMessage(raw_message);
  try {
    runtime_.values.SetNumberVar("_error", 0);
    runtime_.values.SetStringVar("_error", message);
    switch (ReactionToError(message, error_script_)) {
      case ErrorReaction::kIgnore:
        break;
      case ErrorReaction::kMessageBox:
        boxes_.Show(MessageIcon::kError, "Orvessa Exception", services::Cp1256ToUtf8(message));
        // The flag only ever turns on: after one offscreen box, ExitCode stays 2 even if later
        // boxes are seen.
        unseen_error_ = unseen_error_ || boxes_.Offscreen();
        break;
      case ErrorReaction::kRunErrorScript:
        // The error script always runs for page 1, whatever page failed; an exception it throws
        // lands in the catch below, not back in HandleException, so it cannot recurse.
        script::DoActions(runtime_, script::ScriptTarget{1}, error_script_, 0);
        break;
    }
  } catch (const std::exception&) {
    // An error inside the error handling goes nowhere.
  }
}

}  // namespace orvessa::app
