// Writes docs/script-reference.md from the command and object-operation tables, or checks that
// the file in the tree is what the tables give.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/operations/operation_table.h"
#include "script/command_table.h"

namespace {

using orvessa::script::CommandRow;

constexpr const char* kRegenerate =
    "regenerate it with `cmake --build --preset dev --target script_reference`";

using Cells = std::vector<std::string>;

std::string MarkdownTable(const Cells& header, const std::vector<Cells>& rows) {
  std::string out;
  auto line = [&out](const Cells& cells) {
    for (const std::string& cell : cells) out += "| " + cell + " ";
    out += "|\n";
  };
  line(header);
  line(Cells(header.size(), "---"));
  for (const Cells& row : rows) line(row);
  return out;
}

std::string Arguments(const CommandRow& row) {
  std::string out;
  for (orvessa::script::ArgumentKind kind : row.arguments) {
    if (kind == orvessa::script::ArgumentKind::kNone) break;
    if (!out.empty()) out += ", ";
    out += orvessa::script::ArgumentKindText(kind);
  }
  return out.empty() ? "none" : out;
}

Cells CommandCells(std::string number, const CommandRow& row) {
  return {std::move(number), row.name.empty() ? "—" : "`" + std::string(row.name) + "`",
          Arguments(row), std::string(orvessa::script::StatusText(row.status))};
}

std::string CommandSection(std::span<const CommandRow> rows, const CommandRow& user_function) {
  std::vector<Cells> cells;
  for (const CommandRow& row : rows) cells.push_back(CommandCells(std::to_string(row.number), row));
  Cells call = CommandCells(std::to_string(user_function.number) + " and up", user_function);
  call[3] += ": user function N − 120 (with a thread number: on a script thread of its slot)";
  cells.push_back(std::move(call));
  return "## Numbered commands\n\n"
         "A script line that is neither a block statement nor an assignment is a numbered "
         "command: `N` or `N(a1,…,a5)`. Argument kinds: text, number (rounded where a whole "
         "number is needed), flag (a number, true from 1 on), colour (six hexadecimal digits "
         "RRGGBB) and path (a text that goes through the path macros). \"Built in the player\" "
         "commands act on page windows; without them (the headless host) they do nothing. 0 to 3 "
         "and 120 are the block statements, which the statement engine runs; what reaches the "
         "command table of such a line does nothing.\n\n" +
         MarkdownTable({"No.", "Name", "Arguments", "Status"}, cells);
}

std::string OperationSection(const std::vector<orvessa::app::ObjectOperationInfo>& rows) {
  std::vector<Cells> cells;
  for (const orvessa::app::ObjectOperationInfo& row : rows) {
    cells.push_back({std::to_string(row.code), "`" + std::string(row.name) + "`", row.kinds,
                     std::string(row.status)});
  }
  return "## Object operations\n\n"
         "`10(name,page).operation` hands the operation to the object named `name` on the page "
         "(the current page when `page` is empty). A code may have a row for each kind of object; "
         "a code that no row takes for the object's kind does nothing.\n\n" +
         MarkdownTable({"Code", "Name", "Objects", "Status"}, cells);
}

// Each numbered namespace gives one section.
std::string Reference() {
  return std::string(
             "# Script reference\n\n"
             "Generated from the command table (`src/script/command_table.cpp`) and the "
             "object-operation table (`src/app/operations/operation_table.cpp`) by "
             "`tools/reference`; do not edit by hand, ") +
         kRegenerate + ".\n\n" +
         CommandSection(orvessa::script::CommandRows(), orvessa::script::UserFunctionRow()) + "\n" +
         OperationSection(orvessa::app::ObjectOperationReference());
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 2 || (args[0] != "--write" && args[0] != "--check")) {
    std::cerr << "usage: script_reference_writer --write|--check FILE\n";
    return 2;
  }
  const std::vector<std::string> problems =
      orvessa::script::NumberingProblems(orvessa::script::CommandRows());
  for (const std::string& problem : problems) std::cerr << "command table: " << problem << "\n";
  if (!problems.empty()) return 1;

  const std::string reference = Reference();
  if (args[0] == "--write") {
    std::ofstream(args[1], std::ios::binary) << reference;
    return 0;
  }
  if (FileText(args[1]) != reference) {
    std::cerr << args[1] << " is not what the tables give; " << kRegenerate << "\n";
    return 1;
  }
  return 0;
}
