#pragma once

#include <span>
#include <string_view>

namespace orvessa::services {
class DosPaths;
}
namespace orvessa::script {
class FunctionCall;
}

namespace orvessa::app {

class PageTable;
class PlayerLink;
class TKVForm;

// What the page-window commands reach: the page windows, the drives for picture files and the
// player (cursors).
struct PageWindowCommandContext {
  PageTable& pages;
  services::DosPaths& paths;
  PlayerLink& player;
};

// The page-window commands (6 to 8, 16, 24, 57 to 101, 108, 115) on the main thread, for the
// script's page window `script_page`; false for any other command number.
bool RunPageWindowCommand(const PageWindowCommandContext& context, int number, int script_page,
                          const script::FunctionCall& arguments);

// One running command and the three windows it may act on, each looked up when asked for.
struct PageCommand {
  const PageWindowCommandContext& context;
  int script_page;
  const script::FunctionCall& arguments;

  TKVForm* ScriptWindow() const;
  TKVForm* CurrentPage() const;
  // The page named by the first argument; none when no page has that name.
  TKVForm* NamedPage() const;
  TKVForm* PageByName(std::string_view name) const;
  // A flag argument: true from 1 on, after rounding.
  bool Flag(int k) const;
  // A number argument, rounded and held within the range of int.
  int Int(int k) const;
};

struct PageWindowCommand {
  int number;
  void (*run)(const PageCommand& command);
};

// The command tables by theme.
std::span<const PageWindowCommand> PageShowCommands();
std::span<const PageWindowCommand> PageSettingCommands();
std::span<const PageWindowCommand> PageFrameCommands();
std::span<const PageWindowCommand> PageBackgroundCommands();

}  // namespace orvessa::app
