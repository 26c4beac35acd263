#include "services/debug_log.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace orvessa::services {
namespace {

std::string DebugOutput(std::string_view text) {
  EnableDebugChannels("media");
  std::ostringstream captured;
  std::streambuf* const old = std::cerr.rdbuf(captured.rdbuf());
  DebugLine(DebugChannel::kMedia, text);
  std::cerr.rdbuf(old);
  return captured.str();
}

// Names and texts from a presentation or the disk must neither break the line nor drive the
// terminal.
TEST(DebugLine, ControlCharactersAreEscapedSoEachTextStaysOneLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"plain", "plain"},
      {"two\r\nlines\nthree", "two\\nlines\\nthree"},
      {"\x1B]0;title\x07", "\\x1B]0;title\\x07"},
      {std::string_view("nul\0tail", 8), "nul\\x00tail"},
      {"del\x7F", "del\\x7F"},
      // The C1 introducer U+009B is a control in UTF-8 too; U+00A0 and Persian letters are not.
      {"\xC2\x9B"
       "31m \xC2\xA0 \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",
       "\\xC2\\x9B"
       "31m \xC2\xA0 \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"},
      {"C:\\new\\x41", "C:\\new\\x41"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(DebugOutput(text), "[media] " + std::string(shown) + "\n");
  }
}

TEST(DebugChannels, NamesSwitchOnTheirChannelsAndUnknownOnesAreGivenBack) {
  EXPECT_EQ(EnableDebugChannels("events,,nett,loader,Script"),
            (std::vector<std::string>{"nett", "Script"}));
  EXPECT_TRUE(DebugEnabled(DebugChannel::kEvents));
  EXPECT_TRUE(DebugEnabled(DebugChannel::kLoader));
  EXPECT_TRUE(EnableDebugChannels("all").empty());
  for (const DebugChannelInfo& info : DebugChannels()) {
    EXPECT_TRUE(DebugEnabled(info.channel)) << info.name;
    EXPECT_FALSE(info.description.empty()) << info.name;
  }
}

}  // namespace
}  // namespace orvessa::services
