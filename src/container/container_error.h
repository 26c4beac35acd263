#pragma once

#include <stdexcept>
#include <string>

namespace orvessa::container {

// A damaged or unreadable presentation file; the message is shown to the user as it is.
class ContainerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvessa::container
