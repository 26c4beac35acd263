#pragma once

#include <stdexcept>
#include <string>

namespace orvessa::script {

// An error of a running script, carrying the system's own message text.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvessa::script
