#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvessa::script {
class Variables;
}

namespace orvessa::app {

// Hours, minutes and seconds of a time in milliseconds, each at least two digits: "00:01:05".
std::string TrackTime(std::int64_t milliseconds);

// The seven variables a media tracker publishes for the object `name`: "_name_mss", "_sec",
// "_min", "_hour", "_pos" for the position, "_totalmss" and "_totalpos" for the length.
void SetTrackVariables(script::Variables& values, std::string_view name, std::int64_t position_ms,
                       std::int64_t length_ms);

}  // namespace orvessa::app
