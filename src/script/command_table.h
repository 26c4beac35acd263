#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/command_call.h"

namespace orvessa::script {

enum class ArgumentKind : std::uint8_t { kNone, kText, kNumber, kFlag, kColour, kPath };

enum class CommandStatus : std::uint8_t {
  kBuilt,
  kBuiltInPlayer,  // acts on page windows: the player registers the run
  kPlayerStub,     // a player row whose run only logs STUB:
  kNotBuilt,       // logs STUB:
  kDoesNothing,    // by definition
};

constexpr int kMaxCommandArguments = 5;
constexpr int kLastCommandNumber = 120;
constexpr int kFirstUserFunction = 121;

struct CommandRow {
  int number;
  std::string_view name;  // empty for the numbers that do nothing
  std::array<ArgumentKind, kMaxCommandArguments> arguments;
  CommandStatus status;
  CoreCommand run = nullptr;
};

// The rows of the numbers 0 to 120, in number order.
std::span<const CommandRow> CommandRows();
// The calls of user functions, 121 and up, as one row.
const CommandRow& UserFunctionRow();
bool IsPlayerRow(const CommandRow& row);
std::string_view StatusText(CommandStatus status);
std::string_view ArgumentKindText(ArgumentKind kind);
// What is wrong with the numbering of `rows`: a number from 0 to 120 with no row or with
// several, or a row outside that range. Empty when each number has exactly one row.
std::vector<std::string> NumberingProblems(std::span<const CommandRow> rows);

// The runs of one runtime, indexed by number: the core's from the start, the player's once it
// registers them.
class CommandTable {
 public:
  CommandTable();

  // Gives a player row its run; false when the number is no player row or has a run already.
  bool Register(int number, HostCommand run);
  bool HasHostRun(int number) const;
  void Run(const CommandCall& call) const;

 private:
  struct Entry {
    const CommandRow* row = nullptr;
    HostCommand host_run;
  };

  std::array<Entry, kLastCommandNumber + 1> entries_;
};

}  // namespace orvessa::script
