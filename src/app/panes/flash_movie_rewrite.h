#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvessa::app {

// The ExternalInterface callbacks that WithPaneCallbacks gives a movie: "orvessaGet"(name)
// returns the variable (a path such as "clip.score" too), "orvessaSet"(name, value) sets it,
// "orvessaGoto"(frame, counted from 0) goes to that frame and stops there.
inline constexpr char kGetCallback[] = "orvessaGet";
inline constexpr char kSetCallback[] = "orvessaSet";
inline constexpr char kGotoCallback[] = "orvessaGoto";
// Set on the main timeline, where "orvessaSet" changes it: while it is true ("1", not "") the
// movie stops at its last frame instead of starting again.
inline constexpr char kStopAtEndVariable[] = "orvessa_stop_at_end";

struct MovieStart {
  bool loop = true;
  int frame = 0;  // counted from 0
};

// The movie, uncompressed, with an action block before its first frame ends that registers the
// callbacks, sets the stop-at-end flag and goes to the start frame, and one before its last frame
// ends that stops it when the flag is set. Empty when it cannot take them: a movie of the second
// ActionScript (AVM2), an LZMA-compressed one ("ZWS"), or one whose header or tags are damaged.
std::optional<std::string> WithPaneCallbacks(std::string_view movie, const MovieStart& start = {});

}  // namespace orvessa::app
