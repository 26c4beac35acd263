#pragma once

#include <string>
#include <string_view>

namespace orvessa::app {

// The message the application's error handling works with: a failed integer conversion is
// reported in the presentation's own words.
std::string ApplicationErrorMessage(std::string_view message);

enum class ErrorReaction {
  kIgnore,          // messages beginning with "Access"
  kMessageBox,      // no error script at all
  kRunErrorScript,  // even one of blank lines
};

ErrorReaction ReactionToError(std::string_view message, std::string_view error_script);

}  // namespace orvessa::app
