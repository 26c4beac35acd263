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

// The movie, uncompressed, with an action block before its first frame ends that registers the
// callbacks. Empty when it cannot take them: a movie of the second ActionScript (AVM2), an
// LZMA-compressed one ("ZWS"), or one whose header or tags are damaged.
std::optional<std::string> WithPaneCallbacks(std::string_view movie);

}  // namespace orvessa::app
