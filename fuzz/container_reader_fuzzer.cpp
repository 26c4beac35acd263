// Any input must be cut into fields or give a ContainerError: no crash and no hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "container/container_error.h"
#include "container/container_reader.h"

namespace {

using namespace orvessa::container;

class FieldCounter : public FieldHandler {
 public:
  explicit FieldCounter(std::string_view container) : container_(container) {}

  void DispatchField(std::string_view raw, int& /*number*/) override {
    // A field is a view into the container, never past its end.
    if (raw.data() < container_.data() ||
        raw.data() + raw.size() > container_.data() + container_.size()) {
      __builtin_trap();
    }
    ++fields_;
  }

 private:
  std::string_view container_;
  std::size_t fields_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view container(reinterpret_cast<const char*>(data), size);
  FieldCounter counter(container);
  try {
    ReadContainer(container, counter);
  } catch (const ContainerError&) {
  }
  return 0;
}
