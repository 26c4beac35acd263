#include <exception>
#include <optional>
#include <string>

#include "app/commands/general_commands.h"
#include "container/appended_block.h"
#include "objects/page_builder.h"
#include "script/command_call.h"
#include "script/file_commands.h"
#include "script/function_call.h"
#include "script/script_error.h"
#include "services/dos_paths.h"
#include "text/ascii_case.h"
#include "text/dos_path_text.h"

// The presentation's embedded files, and the free text kept at the end of a player
// executable.
namespace orvessa::app {
namespace {

constexpr char kNotFound[] = "Embedded file not found.";
constexpr char kNotExecutable[] = "This file is not an Orvessa executable file.";
constexpr char kFailedToSet[] = "Failed to set data.";

// The first entry whose file-name part is the name gives resource "DATAE" + its number;
// otherwise the resource "DAF" + the name.
std::optional<std::string_view> EmbeddedFile(const GeneralCommand& command,
                                             const std::string& name) {
  const std::vector<std::string>& entries = command.context.embedded_files;
  const std::string wanted = text::AsciiLower(name);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (text::AsciiLower(text::FileNamePart(entries[i])) == wanted) {
      return command.context.build.Resource("DATAE" + std::to_string(i + 1));
    }
  }
  return command.context.build.Resource("DAF" + name);
}

// 106
void ExtractEmbeddedFile(const GeneralCommand& command) {
  const std::string name = command.arguments.Text(1);
  const std::optional<std::string_view> bytes = EmbeddedFile(command, name);
  if (!bytes) throw script::ScriptError(kNotFound);
  script::ReplaceFile(command.call.runtime, command.arguments.Text(2), *bytes);
}

// 107: the free text is written over the old one from the block's second byte; a shorter text
// leaves the old one's end in place. An executable without a block is left alone.
void StoreExecutableData(const GeneralCommand& command) {
  try {
    const std::filesystem::path file = command.context.paths.ToHost(command.arguments.Text(1));
    const std::string text = command.arguments.Text(2);
    std::string block;
    if (!container::ReadAppendedBlock(file, block)) return;
    if (block.empty() || (block.front() != '1' && block.front() != '0')) {
      throw script::ScriptError(kNotExecutable);
    }
    if (block.size() < text.size() + 1) block.resize(text.size() + 1);
    block.replace(1, text.size(), text);
    if (!container::AppendBlock(file, block)) throw script::ScriptError(kFailedToSet);
  } catch (const script::ScriptError& error) {
    if (std::string_view(error.what()) == kNotExecutable) throw;
    throw script::ScriptError(kFailedToSet);
  } catch (const std::exception&) {
    throw script::ScriptError(kFailedToSet);
  }
}

constexpr GeneralCommandRow kRows[] = {
    {106, ExtractEmbeddedFile},
    {107, StoreExecutableData},
};

}  // namespace

std::span<const GeneralCommandRow> EmbeddedDataCommands() {
  return kRows;
}

}  // namespace orvessa::app
