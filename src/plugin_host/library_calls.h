#pragma once

#include <cstddef>
#include <cstdint>

#include "services/plugin_wire.h"

namespace orvessa::plugin_host {

// The pixel buffer the player shares with the helper, mapped as far as the player has grown it.
class SharedPixels {
 public:
  explicit SharedPixels(int fd) : fd_(fd) {}
  ~SharedPixels();
  SharedPixels(const SharedPixels&) = delete;
  SharedPixels& operator=(const SharedPixels&) = delete;

  // At least `bytes` of it, or null when the player has not made it that large.
  std::uint32_t* Bytes(std::size_t bytes);

 private:
  int fd_;
  void* mapping_ = nullptr;
  std::size_t mapped_ = 0;
};

// Calls the library's export that the request names. A C++ exception that escapes the library
// is told in the reply; anything worse ends this process, which is what the player watches for.
services::plugin_wire::Reply Serve(void* library, const services::plugin_wire::Request& request,
                                   SharedPixels& pixels);

}  // namespace orvessa::plugin_host
