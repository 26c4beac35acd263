#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QObject;

namespace orvessa::services {
class DosPaths;
}
namespace orvessa::objects {
class BuildServices;
class FontRegistry;
}  // namespace orvessa::objects
namespace orvessa::script {
class CommandTable;
struct CommandCall;
class FunctionCall;
}  // namespace orvessa::script

namespace orvessa::app {

class KeyboardLayout;
class PageTable;
class PlayerLink;
class TKVForm;

// What the player's general commands reach: dialogs, the shell, fonts, created objects, the
// keyboard, sounds and the presentation's own data.
struct GeneralCommandContext {
  PageTable& pages;
  services::DosPaths& paths;
  PlayerLink& player;
  // The presentation's resources and how its objects are built.
  objects::BuildServices& build;
  // The run's application fonts, removed at shutdown.
  objects::FontRegistry& fonts;
  // The embedded-file list, filled once the project is read.
  const std::vector<std::string>& embedded_files;
  // Gives an object made at run time the event handlers that a loaded object of its class has.
  std::function<void(QObject& object)> bind_object;
  // Offscreen nobody could answer a dialog: each one answers as cancelled.
  bool offscreen = false;
};

// Gives the table's general player rows their runs. Throws std::logic_error for a number that
// is no player row of the table or that has a run already.
void RegisterGeneralCommands(script::CommandTable& table, const GeneralCommandContext& context);

// One running command. Widgets, dialogs and the screen are reached through OnMainThread; what
// blocks without them (a tone's wait, a file write) stays on the calling thread.
struct GeneralCommand {
  const GeneralCommandContext& context;
  KeyboardLayout& keyboard;
  const script::CommandCall& call;
  const script::FunctionCall& arguments;

  // Main thread only.
  TKVForm* ScriptWindow() const;
  TKVForm* CurrentPage() const;
  void SetTextVariable(std::string_view name, const std::string& value) const;
};

struct GeneralCommandRow {
  int number;
  void (*run)(const GeneralCommand& command);
};

// The rows by theme.
std::span<const GeneralCommandRow> WindowStateCommands();
std::span<const GeneralCommandRow> ShellCommands();
std::span<const GeneralCommandRow> DialogCommands();
std::span<const GeneralCommandRow> FontCommands();
std::span<const GeneralCommandRow> CreatedObjectCommands();
std::span<const GeneralCommandRow> KeyboardLayoutCommands();
std::span<const GeneralCommandRow> ToneCommands();
std::span<const GeneralCommandRow> EmbeddedDataCommands();

}  // namespace orvessa::app
