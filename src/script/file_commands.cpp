#include "script/file_commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>

#include "script/function_call.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "services/debug_log.h"
#include "services/dos_paths.h"
#include "services/file_errors.h"

namespace orvessa::script {
namespace {

namespace fs = std::filesystem;

enum Command {
  kPause = 25,
  kFileCopy = 32,
  kFileMove = 33,
  kFileRename = 34,
  kFileDelete = 35,
  kCopyToClipboard = 38,
  kWriteTextFile = 41,
};

fs::path HostPath(Runtime& runtime, std::string_view windows_path) {
  return runtime.host.Paths().ToHost(windows_path);
}

// Neither a source that is missing nor a target that exists moves anything.
void MoveFile(const fs::path& from, const fs::path& to) {
  if (!fs::is_regular_file(from) || fs::exists(to)) return;
  std::error_code error;
  fs::rename(from, to, error);
  if (error == std::errc::cross_device_link) {
    fs::copy_file(from, to, error);
    if (!error) fs::remove(from, error);
  }
}

// The four file commands report nothing when the system refuses.
void RunQuietFileCommand(Runtime& runtime, int number, const FunctionCall& call) {
  try {
    const std::string first = call.Text(1);
    const fs::path from = HostPath(runtime, first);
    std::error_code error;
    switch (number) {
      case kFileCopy:
        fs::copy_file(from, HostPath(runtime, call.Text(2)), fs::copy_options::overwrite_existing,
                      error);
        break;
      case kFileMove:
      case kFileRename:
        MoveFile(from, HostPath(runtime, call.Text(2)));
        break;
      default:
        if (fs::is_regular_file(from)) fs::remove(from, error);
        break;
    }
  } catch (const ScriptError&) {
    throw;  // an argument that does not evaluate is the script's own error
  } catch (const std::exception& error) {
    services::DebugLine("script", std::string("file command left undone: ") + error.what());
  }
}

// Written beside the file and renamed over it, so that a failure leaves the old file whole.
void WriteTextFile(Runtime& runtime, std::string_view windows_path, std::string_view bytes) {
  const fs::path target = HostPath(runtime, windows_path);
  const fs::path partial = target.string() + ".orvessa-partial";
  const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) throw ScriptError(services::FileCreateError(windows_path, errno).what());
  std::size_t written = 0;
  int failure = 0;
  while (written < bytes.size() && failure == 0) {
    const ssize_t done = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (done >= 0) {
      written += static_cast<std::size_t>(done);
    } else if (errno != EINTR) {
      failure = errno;
    }
  }
  if (::close(descriptor) != 0 && failure == 0) failure = errno;
  if (failure == 0 && ::rename(partial.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(partial.c_str());
    throw ScriptError(services::FileWriteError(windows_path, failure).what());
  }
}

}  // namespace

bool RunFileCommand(Runtime& runtime, int number, std::string_view line) {
  const FunctionCall call(runtime, line);
  switch (number) {
    case kPause: {
      const std::int64_t milliseconds = call.Integer(1);
      if (milliseconds > 0) {
        runtime.host.Termination().WaitFor(std::chrono::milliseconds(milliseconds));
      }
      return true;
    }
    case kFileCopy:
    case kFileMove:
    case kFileRename:
    case kFileDelete:
      RunQuietFileCommand(runtime, number, call);
      return true;
    case kCopyToClipboard:
      runtime.host.SetClipboardText(call.Text(1));
      return true;
    case kWriteTextFile: {
      const std::string path = call.Text(1);
      WriteTextFile(runtime, path, call.Text(2));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace orvessa::script
