/*
 * Script commands for files, the clipboard and pausing. Each reads its arguments through
 * FunctionCall from the line's value and maps script paths to host paths. Copy, move, rename and
 * delete run inside Quietly, which lets an argument's ScriptError through but turns any other
 * std::exception into a debug line. Writing a text file goes through ReplaceFile, whose failures
 * reach the script.
 */
#include "script/file_commands.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "script/function_call.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "services/debug_log.h"
#include "services/dos_paths.h"
#include "services/file_errors.h"
#include "services/replacement_file.h"

namespace orvessa::script {
namespace {

namespace fs = std::filesystem;

fs::path HostPath(Runtime& runtime, std::string_view windows_path) {
  return runtime.host.Paths().ToHost(windows_path);
}

// Neither a source that is missing nor a target that exists moves anything.
void MoveFile(const fs::path& from, const fs::path& to) {
  if (!fs::is_regular_file(from) || fs::exists(to)) return;
  std::error_code error;
  fs::rename(from, to, error);
  // A rename that cannot cross file systems falls back to copy then remove, and the source is
  // removed only once the copy succeeded. Any other rename error is ignored.
  if (error == std::errc::cross_device_link) {
    fs::copy_file(from, to, error);
    if (!error) fs::remove(from, error);
  }
}

// The four file commands report nothing when the system refuses.
template <class Action>
void Quietly(const CommandCall& call, Action action) {
  try {
    const FunctionCall arguments(call.runtime, call.line.value);
    const std::string first = arguments.Text(1);
    action(HostPath(call.runtime, first), arguments);
  } catch (const ScriptError&) {
    throw;  // an argument that does not evaluate is the script's own error
  } catch (const std::exception& error) {
    services::DebugLine(services::DebugChannel::kScript,
                        std::string("file command left undone: ") + error.what());
  }
}

}  // namespace

void ReplaceFile(Runtime& runtime, std::string_view windows_path, std::string_view bytes) {
  std::optional<services::ReplacementFile> file;
  try {
    file.emplace(HostPath(runtime, windows_path));
  } catch (const std::system_error& error) {
    // Failing to create the file and failing while writing or committing give different messages,
    // each carrying the system's error code.
    throw ScriptError(services::FileCreateError(windows_path, error.code().value()).what());
  }
  try {
    file->Write(bytes);
    file->Commit();
  } catch (const std::system_error& error) {
    throw ScriptError(services::FileWriteError(windows_path, error.code().value()).what());
  }
}

void Pause(const CommandCall& call) {
  const std::int64_t milliseconds = FunctionCall(call.runtime, call.line.value).Integer(1);
  // A zero or negative duration returns at once. The wait goes through the host's termination
  // object rather than a plain sleep.
  if (milliseconds > 0) {
    call.runtime.host.Termination().WaitFor(std::chrono::milliseconds(milliseconds));
  }
}

void FileCopy(const CommandCall& call) {
  Quietly(call, [&call](const fs::path& from, const FunctionCall& arguments) {
    std::error_code error;
    // Unlike FileMove, this overwrites an existing target.
    fs::copy_file(from, HostPath(call.runtime, arguments.Text(2)),
                  fs::copy_options::overwrite_existing, error);
  });
}

void FileMove(const CommandCall& call) {
  Quietly(call, [&call](const fs::path& from, const FunctionCall& arguments) {
    MoveFile(from, HostPath(call.runtime, arguments.Text(2)));
  });
}

void FileRename(const CommandCall& call) {
  // Renaming is the same move, so it never replaces an existing target either.
  FileMove(call);
}

void FileDelete(const CommandCall& call) {
  Quietly(call, [](const fs::path& from, const FunctionCall&) {
    std::error_code error;
    // Only regular files are deleted; a folder path does nothing.
    if (fs::is_regular_file(from)) fs::remove(from, error);
  });
}

void CopyToClipboard(const CommandCall& call) {
  call.runtime.host.SetClipboardText(FunctionCall(call.runtime, call.line.value).Text(1));
}

void WriteTextFile(const CommandCall& call) {
  const FunctionCall arguments(call.runtime, call.line.value);
  const std::string path = arguments.Text(1);
  ReplaceFile(call.runtime, path, arguments.Text(2));
}

}  // namespace orvessa::script
