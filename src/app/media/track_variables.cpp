/*
 * Formats a media time as hours, minutes and seconds and publishes a tracker's position and length
 * as script variables named after the object.
 */
#include "app/media/track_variables.h"

#include "script/values.h"
#include "text/number_bases.h"

namespace orvessa::app {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;

}  // namespace

// Milliseconds truncate to whole seconds and hours are not wrapped: 3725400 ms is 3725 s, giving
// "01:02:05".
std::string TrackTime(std::int64_t milliseconds) {
  const std::int64_t seconds = milliseconds / kMsPerSecond;
  return text::ZeroPad(seconds / 3600, 2) + ":" + text::ZeroPad(seconds / 60 % 60, 2) + ":" +
         text::ZeroPad(seconds % 60, 2);
}

void SetTrackVariables(script::Variables& values, std::string_view name, std::int64_t position_ms,
                       std::int64_t length_ms) {
  // For "song" the names are "_song_mss", "_song_sec" and so on; 65000 ms gives sec 5, min 1, hour
  // 0 and pos "00:01:05".
  const std::string prefix = "_" + std::string(name) + "_";
  const std::int64_t seconds = position_ms / kMsPerSecond;
  values.SetNumberVar(prefix + "mss", static_cast<double>(position_ms));
  values.SetNumberVar(prefix + "sec", static_cast<double>(seconds % 60));
  values.SetNumberVar(prefix + "min", static_cast<double>(seconds / 60 % 60));
  values.SetNumberVar(prefix + "hour", static_cast<double>(seconds / 3600));
  values.SetStringVar(prefix + "pos", TrackTime(position_ms));
  values.SetNumberVar(prefix + "totalmss", static_cast<double>(length_ms));
  values.SetStringVar(prefix + "totalpos", TrackTime(length_ms));
}

}  // namespace orvessa::app
