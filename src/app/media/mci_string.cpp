/*
 * Parses media-control strings into MciRequest values. SplitWords cuts the text at blanks into
 * words and keeps a double-quoted run as one word marked as quoted. ParseMciString then matches
 * the first word as the verb, ignoring ASCII case, and hands the rest to a parser for that verb.
 * Keywords must appear unquoted, while names and file paths may be quoted. Any string outside the
 * known forms gives nothing, so the caller can log it without acting.
 */
#include "app/media/mci_string.h"

#include <charconv>
#include <span>
#include <vector>

#include "text/ascii_case.h"

namespace orvessa::app {
namespace {

// quoted tells a keyword apart from a name that merely spells one, so a quoted "wait" is no
// keyword.
struct Word {
  std::string text;
  bool quoted = false;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Nothing when a quote is not closed or is followed by more of the same word.
std::optional<std::vector<Word>> SplitWords(std::string_view text) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    // Trailing blanks end the split; an empty or all-blank text gives no words.
    if (at == text.size()) return words;
    if (text[at] == '"') {
      const std::size_t close = text.find('"', at + 1);
      if (close == std::string_view::npos) return std::nullopt;
      // For example, "a b"c is refused, but "a b" c gives two words.
      if (close + 1 < text.size() && !IsBlank(text[close + 1])) return std::nullopt;
      // The quotes are dropped, so "" gives an empty word, which IsName rejects where a name is
      // needed.
      words.push_back({std::string(text.substr(at + 1, close - at - 1)), true});
      at = close + 1;
    } else {
      const std::size_t start = at;
      while (at < text.size() && !IsBlank(text[at])) ++at;
      words.push_back({std::string(text.substr(start, at - start)), false});
    }
  }
}

// A keyword never comes quoted.
bool Is(const Word& word, std::string_view keyword) {
  return !word.quoted && text::AsciiEqualIgnoringCase(word.text, keyword);
}

// An alias is a name, never empty.
bool IsName(const Word& word) {
  return !word.text.empty();
}

std::optional<std::int64_t> Milliseconds(const Word& word) {
  std::int64_t value = 0;
  const char* end = word.text.data() + word.text.size();
  const auto [stop, error] = std::from_chars(word.text.data(), end, value);
  // Only a plain unquoted decimal count is accepted: 1500 gives 1500, while 1.5s, -3 or +5 give
  // nothing.
  if (word.quoted || word.text.empty() || error != std::errc() || stop != end || value < 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<MciRequest> ParseOpen(std::span<const Word> rest) {
  // The file comes first and may be quoted to hold blanks.
  if (rest.empty() || rest[0].text.empty()) return std::nullopt;
  MciRequest request{.verb = MciVerb::kOpen, .file = rest[0].text};
  bool typed = false;
  // The rest comes as keyword-value pairs, as in open x.wav alias s type waveaudio. A repeated
  // keyword, an unpaired word or a missing alias refuses the whole string.
  for (std::size_t k = 1; k < rest.size(); k += 2) {
    if (k + 1 == rest.size() || !IsName(rest[k + 1])) return std::nullopt;
    if (Is(rest[k], "alias") && request.alias.empty()) {
      request.alias = rest[k + 1].text;
    } else if (Is(rest[k], "type") && !typed) {
      typed = true;
      request.device_type = rest[k + 1].text;
    } else {
      return std::nullopt;
    }
  }
  if (request.alias.empty()) return std::nullopt;
  return request;
}

std::optional<MciRequest> ParsePlay(std::span<const Word> rest) {
  if (rest.empty() || !IsName(rest[0])) return std::nullopt;
  MciRequest request{.verb = MciVerb::kPlay, .alias = rest[0].text};
  // wait is a flag, and from and to each take one count, in any order and each at most once, as in
  // play s from 1000 to 5000 wait.
  for (std::size_t k = 1; k < rest.size(); ++k) {
    if (Is(rest[k], "wait") && !request.wait) {
      request.wait = true;
      continue;
    }
    std::optional<std::int64_t>* bound = Is(rest[k], "from") ? &request.from_ms
                                         : Is(rest[k], "to") ? &request.to_ms
                                                             : nullptr;
    if (bound == nullptr || bound->has_value() || k + 1 == rest.size()) return std::nullopt;
    *bound = Milliseconds(rest[++k]);
    if (!bound->has_value()) return std::nullopt;
  }
  return request;
}

// The verbs that take an alias and nothing else.
std::optional<MciVerb> AliasOnlyVerb(const Word& word) {
  constexpr std::pair<std::string_view, MciVerb> kVerbs[] = {
      {"pause", MciVerb::kPause},
      {"resume", MciVerb::kResume},
      {"stop", MciVerb::kStop},
      {"close", MciVerb::kClose},
  };
  for (const auto& [name, verb] : kVerbs) {
    if (Is(word, name)) return verb;
  }
  return std::nullopt;
}

}  // namespace

std::optional<MciRequest> ParseMciString(std::string_view text) {
  const auto words = SplitWords(text);
  if (!words || words->empty()) return std::nullopt;
  const std::span<const Word> all(*words);
  const Word& verb = all[0];
  const std::span<const Word> rest = all.subspan(1);

  if (Is(verb, "open")) return ParseOpen(rest);
  if (Is(verb, "play")) return ParsePlay(rest);
  // This is checked before the alias verbs, since close all would otherwise close an alias named
  // all; a quoted "all" still names an alias.
  if (all.size() == 2 && Is(verb, "close") && Is(rest[0], "all")) {
    return MciRequest{.verb = MciVerb::kCloseAll};
  }
  // An alias verb followed by the wrong number of words falls through and ends as nothing.
  if (const auto alias_verb = AliasOnlyVerb(verb); alias_verb && all.size() == 2) {
    if (!IsName(rest[0])) return std::nullopt;
    return MciRequest{.verb = *alias_verb, .alias = rest[0].text};
  }
  if (all.size() == 4 && Is(verb, "seek") && IsName(rest[0]) && Is(rest[1], "to") &&
      Is(rest[2], "start")) {
    return MciRequest{.verb = MciVerb::kSeekToStart, .alias = rest[0].text};
  }
  // Only the cdaudio door is known; any third word other than open or closed gives nothing.
  if (all.size() == 4 && Is(verb, "set") && Is(rest[0], "cdaudio") && Is(rest[1], "door")) {
    if (Is(rest[2], "open")) return MciRequest{.verb = MciVerb::kOpenDoor};
    if (Is(rest[2], "closed")) return MciRequest{.verb = MciVerb::kCloseDoor};
  }
  return std::nullopt;
}

}  // namespace orvessa::app
