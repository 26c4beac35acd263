#include "script/runtime.h"

#include <chrono>

#include "script/evaluate.h"

namespace orvessa::script {

Runtime::Runtime(Host& host_in)
    : host(host_in),
      random(static_cast<std::uint64_t>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {
  values.SetIndexEvaluator([this](std::string_view text) { return EvaluateExpression(*this, text); });
}

}  // namespace orvessa::script
