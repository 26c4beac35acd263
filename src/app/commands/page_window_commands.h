#pragma once

#include <span>
#include <string_view>

namespace orvessa::services {
class DosPaths;
}
namespace orvessa::script {
class CommandTable;
class FunctionCall;
}  // namespace orvessa::script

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

// Gives the table's page-window rows their runs, each carried out on the main thread for the
// script's page window. Throws std::logic_error for a number that is no page-window row of the
// table or that has a run already.
void RegisterPageWindowCommands(script::CommandTable& table,
                                const PageWindowCommandContext& context);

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

// The player's rows of the command table, by theme.
std::span<const PageWindowCommand> PageShowCommands();
std::span<const PageWindowCommand> PageSettingCommands();
std::span<const PageWindowCommand> PageFrameCommands();
std::span<const PageWindowCommand> PageBackgroundCommands();

}  // namespace orvessa::app
