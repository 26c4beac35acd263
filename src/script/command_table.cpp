/*
 * Holds the fixed table of numbered script commands 0 to 120, giving each row a name, argument
 * kinds, a status and, for commands built in this core, a run. CommandTable keeps a pointer to
 * each row in an array indexed by the row's number. A host then registers runs for the player
 * rows. Run dispatches a decoded line by its number: to the core run, else to the host run, else
 * to a debug note. Every number from kFirstUserFunction up shares one user-function row.
 * NumberingProblems and the text helpers let callers check the table and describe it.
 */
#include "script/command_table.h"

#include <map>
#include <utility>

#include "script/download_command.h"
#include "script/file_commands.h"
#include "script/general_commands.h"
#include "script/ini_commands.h"
#include "script/lan_commands.h"
#include "script/object_command.h"
#include "script/page_commands.h"
#include "script/registry_commands.h"
#include "services/debug_log.h"

namespace orvessa::script {
namespace {

// One-letter aliases so that each row of kRows fits on one line.
constexpr ArgumentKind T = ArgumentKind::kText;
constexpr ArgumentKind N = ArgumentKind::kNumber;
constexpr ArgumentKind F = ArgumentKind::kFlag;
constexpr ArgumentKind C = ArgumentKind::kColour;
constexpr ArgumentKind P = ArgumentKind::kPath;

constexpr CommandStatus kBuilt = CommandStatus::kBuilt;
constexpr CommandStatus kPlayer = CommandStatus::kBuiltInPlayer;
constexpr CommandStatus kNothing = CommandStatus::kDoesNothing;

// 0 to 3 and 120 are block statements; the statement engine runs them and lets the rest of
// their lines fall through to here, where they do nothing.
constexpr CommandRow kRows[] = {
    {0, "If", {}, kNothing},
    {1, "End", {}, kNothing},
    {2, "For", {}, kNothing},
    {3, "Else", {}, kNothing},
    {4, "", {}, kNothing},
    {5, "ShowWarningBox", {T}, kBuilt, ShowWarningBox},
    {6, "CloseWindow", {}, kPlayer},
    {7, "HideWindow", {}, kPlayer},
    {8, "ShowWindow", {}, kPlayer},
    {9, "QuitPlayer", {}, kBuilt, QuitPlayer},
    {10, "ObjectCommand", {T, T}, kBuilt, RunObjectCommand},
    {11, "GoFirstPage", {}, kBuilt, GoFirstPage},
    {12, "GoLastPage", {}, kBuilt, GoLastPage},
    {13, "GoNextPage", {}, kBuilt, GoNextPage},
    {14, "GoPreviousPage", {}, kBuilt, GoPreviousPage},
    {15, "GoToPage", {T}, kBuilt, GoToPage},
    {16, "MaximizeWindow", {}, kPlayer},
    {17, "MinimizeApplication", {}, kPlayer},
    {18, "RestoreApplication", {}, kPlayer},
    {19, "", {}, kNothing},
    {20, "ShowMessageBox", {T, T, N}, kBuilt, ShowMessageBox},
    {21, "RunFile", {P, T, N}, kPlayer},
    {22, "", {}, kNothing},
    {23, "ExitScript", {}, kBuilt, ExitScript},
    {24, "RefreshWindow", {}, kPlayer},
    {25, "Pause", {N}, kBuilt, Pause},
    {26, "OpenFileDialog", {T, T, T, F}, kPlayer},
    {27, "SaveFileDialog", {T, T, T}, kPlayer},
    {28, "BrowseFolderDialog", {T, T, T, F, F}, kPlayer},
    {29, "ColorDialog", {N, N, N}, kPlayer},
    {30, "FontDialog", {T}, kPlayer},
    {31, "FetchWebFile", {T, T}, kBuilt, FetchWebFile},
    {32, "FileCopy", {T, T}, kBuilt, FileCopy},
    {33, "FileMove", {T, T}, kBuilt, FileMove},
    {34, "FileRename", {T, T}, kBuilt, FileRename},
    {35, "FileDelete", {T}, kBuilt, FileDelete},
    {36, "InstallFont", {T}, kPlayer},
    {37, "UninstallFont", {T}, kPlayer},
    {38, "CopyToClipboard", {T}, kBuilt, CopyToClipboard},
    {39, "MciCommand", {T}, kPlayer},
    {40, "CreateObject", {T, T}, kPlayer},
    {41, "WriteTextFile", {T, T}, kBuilt, WriteTextFile},
    {42, "SetKeyboardLayout", {T}, kPlayer},
    {43, "SystemBeep", {N}, kPlayer},
    {44, "PlayTone", {N, N}, kPlayer},
    {45, "", {}, kNothing},
    {46, "", {}, kNothing},
    {47, "", {}, kNothing},
    {48, "", {}, kNothing},
    {49, "RegSetRoot", {T}, kBuilt, RegSetRoot},
    {50, "RegOpenKey", {T, F}, kBuilt, RegOpenKey},
    {51, "RegCreateKey", {T}, kBuilt, RegCreateKey},
    {52, "RegDeleteKey", {T}, kBuilt, RegDeleteKey},
    {53, "RegWriteText", {T, T}, kBuilt, RegWriteText},
    {54, "RegWriteInteger", {T, N}, kBuilt, RegWriteInteger},
    {55, "RegWriteFloat", {T, N}, kBuilt, RegWriteFloat},
    {56, "RegWriteBool", {T, F}, kBuilt, RegWriteBool},
    {57, "FocusObject", {T}, kPlayer},
    {58, "BringPageToFront", {T}, kPlayer},
    {59, "SetPageCaption", {T}, kPlayer},
    {60, "MovePage", {N, N}, kPlayer},
    {61, "ResizePage", {N, N}, kPlayer},
    {62, "SetPageRightToLeft", {F}, kPlayer},
    {63, "CenterPage", {T}, kPlayer},
    {64, "SetSystemMenuButton", {F}, kPlayer},
    {65, "SetMinimizeButton", {F}, kPlayer},
    {66, "SetMaximizeButton", {F}, kPlayer},
    {67, "SetHelpButton", {F}, kPlayer},
    {68, "SetPageResizable", {F}, kPlayer},
    {69, "SetPageOnTop", {F}, kPlayer},
    {70, "SetOutlineShapeVisible", {F}, kPlayer},
    {71, "SetPageBorder", {N}, kPlayer},
    {72, "SetScreenCaptureBlock", {F}, kPlayer},
    {73, "SetHorzScrollBar", {F}, kPlayer},
    {74, "SetVertScrollBar", {F}, kPlayer},
    {75, "SetPageTranslucent", {F}, kPlayer},
    {76, "SetPageTranslucency", {N}, kPlayer},
    {77, "SetPageColorKey", {F}, kPlayer},
    {78, "SetPageColorKeyValue", {C}, kPlayer},
    {79, "SetPageDoubleBuffered", {F}, kPlayer},
    {80, "SetPageColor", {C}, kPlayer},
    {81, "LoadBackgroundPicture", {T}, kPlayer},
    {82, "SetBackgroundDrawStyle", {N}, kPlayer},
    {83, "SetBackgroundSmooth", {F}, kPlayer},
    {84, "SetBackgroundGrayScale", {F}, kPlayer},
    {85, "SetBackgroundFlipH", {F}, kPlayer},
    {86, "SetBackgroundFlipV", {F}, kPlayer},
    {87, "SetBackgroundEmboss", {F}, kPlayer},
    {88, "SetBackgroundInvert", {F}, kPlayer},
    {89, "SetBackgroundTransparent", {F}, kPlayer},
    {90, "SetBackgroundTransparentColor", {C}, kPlayer},
    {91, "SetBackgroundLightness", {N}, kPlayer},
    {92, "SetBackgroundBlur", {N}, kPlayer},
    {93, "SetBackgroundContrast", {N}, kPlayer},
    {94, "SetBackgroundSaturation", {N}, kPlayer},
    {95, "SetBackgroundSharpen", {N}, kPlayer},
    {96, "SetBackgroundSponge", {N}, kPlayer},
    {97, "ShowPageWindow", {T}, kPlayer},
    {98, "HidePageWindow", {T}, kPlayer},
    {99, "ShowPageModal", {T}, kPlayer},
    {100, "SetPageEnabled", {F}, kPlayer},
    {101, "SetPageCursor", {N}, kPlayer},
    {102, "IniOpen", {T}, kBuilt, IniOpen},
    {103, "IniWriteText", {T, T, T}, kBuilt, IniWriteText},
    {104, "IniWriteFloat", {T, T, N}, kBuilt, IniWriteFloat},
    {105, "IniWriteBool", {T, T, F}, kBuilt, IniWriteBool},
    {106, "ExtractEmbeddedFile", {T, T}, kPlayer},
    {107, "StoreExecutableData", {T, T}, kPlayer},
    {108, "PrintPageWindow", {T}, kPlayer},
    {109, "LanSetHost", {T}, kBuilt, LanSetHost},
    {110, "LanSetPort", {N}, kBuilt, LanSetPort},
    {111, "LanStartServer", {T}, kBuilt, LanStartServer},
    {112, "LanStopServer", {T}, kBuilt, LanStopServer},
    {113, "LanSendText", {T}, kBuilt, LanSendText},
    {114, "LanSendFile", {T}, kBuilt, LanSendFile},
    {115, "ClosePageWindow", {T}, kPlayer},
    {116, "", {}, kNothing},
    {117, "", {}, kNothing},
    {118, "", {}, kNothing},
    {119, "", {}, kNothing},
    {120, "While", {}, kNothing},
};

// Stands for every number from kFirstUserFunction up. CallUserFunction and the five text arguments
// serve all user functions alike, so Run never indexes entries_ for them.
constexpr CommandRow kUserFunctionRow = {
    kFirstUserFunction, "CallFunction", {T, T, T, T, T}, kBuilt, CallUserFunction};

// Reached only when a row has neither a core run nor a host run. Rows that do nothing by
// definition stay silent, and no text is built unless the script debug channel is on.
void NoteMissingRun(const CommandRow& row) {
  if (row.status == CommandStatus::kDoesNothing ||
      !services::DebugEnabled(services::DebugChannel::kScript))
    return;
  const std::string number = std::to_string(row.number);
  // A player row gets here when no host registered its run, e.g. 6 CloseWindow in a host with no
  // page windows. Any other status without a run is reported as a stub.
  if (IsPlayerRow(row)) {
    services::DebugLine(
        services::DebugChannel::kScript,
        "command " + number + " acts on page windows, which this " + "host does not have");
  } else {
    services::DebugLine(services::DebugChannel::kScript,
                        "STUB: command " + number + " is not built yet");
  }
}

}  // namespace

// CommandTable places rows by their number field, not by their position in the array.
std::span<const CommandRow> CommandRows() {
  return kRows;
}

const CommandRow& UserFunctionRow() {
  return kUserFunctionRow;
}

// kPlayerStub counts as a player row too, so Register accepts a run for it.
bool IsPlayerRow(const CommandRow& row) {
  return row.status == CommandStatus::kBuiltInPlayer || row.status == CommandStatus::kPlayerStub;
}

std::string_view StatusText(CommandStatus status) {
  switch (status) {
    case CommandStatus::kBuilt:
      return "built";
    case CommandStatus::kBuiltInPlayer:
      return "built in the player";
    case CommandStatus::kPlayerStub:
      return "not built yet (the player logs STUB:)";
    case CommandStatus::kNotBuilt:
      return "not built yet";
    case CommandStatus::kDoesNothing:
      return "does nothing";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "";
}

std::string_view ArgumentKindText(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::kNone:
      return "";
    case ArgumentKind::kText:
      return "text";
    case ArgumentKind::kNumber:
      return "number";
    case ArgumentKind::kFlag:
      return "flag";
    case ArgumentKind::kColour:
      return "colour";
    case ArgumentKind::kPath:
      return "path";
  }
  return "";
}

// Every number from 0 to 120 is seeded with count 0, so a missing number is reported as "has 0
// rows". Rows numbered outside the range add keys of their own, and those are reported as outside.
// The map keeps the messages in number order. For example, rows numbered 5, 5 and 130 give
// "command 5 has 2 rows" and "command 130 is outside 0 to 120".
std::vector<std::string> NumberingProblems(std::span<const CommandRow> rows) {
  std::map<int, int> counts;
  for (int number = 0; number <= kLastCommandNumber; ++number) counts[number] = 0;
  for (const CommandRow& row : rows) ++counts[row.number];
  std::vector<std::string> problems;
  for (const auto& [number, count] : counts) {
    const std::string what = "command " + std::to_string(number);
    if (number < 0 || number > kLastCommandNumber) {
      problems.push_back(what + " is outside 0 to " + std::to_string(kLastCommandNumber));
    } else if (count != 1) {
      problems.push_back(what + " has " + std::to_string(count) + " rows");
    }
  }
  return problems;
}

CommandTable::CommandTable() {
  // Run and Register dereference entry.row, so this expects kRows to give every number from 0 to
  // 120 a row, which is what NumberingProblems checks.
  for (const CommandRow& row : kRows) entries_[static_cast<std::size_t>(row.number)].row = &row;
}

bool CommandTable::Register(int number, HostCommand run) {
  // Out-of-range numbers and empty functions are rejected before entries_ is touched.
  if (number < 0 || number > kLastCommandNumber || !run) return false;
  Entry& entry = entries_[static_cast<std::size_t>(number)];
  // Core rows never take a host run: Register(9, f) fails because QuitPlayer is kBuilt.
  // Register(6, f) succeeds once, and a second call for 6 fails rather than replacing the first
  // run.
  if (!IsPlayerRow(*entry.row) || entry.host_run) return false;
  entry.host_run = std::move(run);
  return true;
}

// The range is checked first so the array is never indexed with a bad number. The std::function is
// true only when it holds a target.
bool CommandTable::HasHostRun(int number) const {
  return number >= 0 && number <= kLastCommandNumber &&
         entries_[static_cast<std::size_t>(number)].host_run;
}

void CommandTable::Run(const CommandCall& call) const {
  const int number = call.line.number;
  // Numbers from 121 up skip the array entirely and go to the shared user-function row.
  if (number >= kFirstUserFunction) {
    kUserFunctionRow.run(call);
    return;
  }
  // Negative numbers run nothing and log nothing.
  if (number < 0) return;
  const Entry& entry = entries_[static_cast<std::size_t>(number)];
  // Every player row in kRows has no core run, and host_run is filled only on player rows, so at
  // most one of these branches can apply to any row.
  if (entry.row->run) {
    entry.row->run(call);
  } else if (entry.host_run) {
    entry.host_run(call);
  } else {
    NoteMissingRun(*entry.row);
  }
}

}  // namespace orvessa::script
