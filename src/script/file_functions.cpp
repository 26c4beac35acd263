// The numbered text functions on paths and files. Paths are the script's Windows paths; files
// are reached through the host's drive mapping.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "container/appended_block.h"
#include "script/folder_macros.h"
#include "script/function_call.h"
#include "script/host.h"
#include "script/script_error.h"
#include "script/script_lines.h"
#include "services/dos_paths.h"
#include "services/file_errors.h"
#include "services/mp3_tag.h"
#include "text/dos_path_text.h"

namespace orvessa::script {
namespace {

// An open file descriptor that closes itself.
class OpenFile {
 public:
  OpenFile(const std::filesystem::path& host_path, std::string_view shown_path)
      : descriptor_(::open(host_path.c_str(), O_RDONLY | O_CLOEXEC)) {
    // The message names the script's own path, not the host path it maps to. A constructed
    // OpenFile therefore always holds an open descriptor, which the destructor closes.
    if (descriptor_ < 0) throw services::FileOpenError(shown_path, errno);
  }
  ~OpenFile() { ::close(descriptor_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

std::filesystem::path HostPath(const FunctionCall& call, std::string_view windows_path) {
  return call.host().Paths().ToHost(windows_path);
}

std::string ReadWholeFile(const FunctionCall& call, std::string_view windows_path) {
  const OpenFile file(HostPath(call, windows_path), windows_path);
  std::string bytes;
  char buffer[65536];
  while (true) {
    // Reads in 64 KiB pieces until read returns 0. A read interrupted by a signal (EINTR) is tried
    // again, and any other error throws.
    const ssize_t got = ::read(file.descriptor(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw services::FileReadError(windows_path, errno);
    }
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

std::vector<std::string> FileLines(const FunctionCall& call, std::string_view windows_path) {
  return SplitScriptLines(ReadWholeFile(call, windows_path));
}

// Lines are joined with "\r\n": {"a","b"} gives "a\r\nb", or "a\r\nb\r\n" with break_after_last.
// An empty list gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines, bool break_after_last) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    joined.append(lines[i]);
    if (break_after_last || i + 1 < lines.size()) joined.append("\r\n");
  }
  return joined;
}

std::string DriveOfPath(const FunctionCall& call) {
  return DrivePart(call.Text(1));
}

std::string FolderWithoutDrive(const FunctionCall& call) {
  return text::PathWithoutDrive(call.Text(1));
}
std::string BaseNameOfPath(const FunctionCall& call) {
  return text::FileBaseName(call.Text(1));
}
std::string ExtensionOfPath(const FunctionCall& call) {
  return text::FileExtFromFirstDot(call.Text(1));
}

std::string FileText(const FunctionCall& call) {
  // Returns the file as SplitScriptLines splits it, rejoined with "\r\n" and with no break after
  // the last line.
  return JoinLines(FileLines(call, call.Text(1)), false);
}

std::string FileLine(const FunctionCall& call) {
  const std::vector<std::string> lines = FileLines(call, call.Text(1));
  const std::int64_t n = call.Integer(2);
  if (n < 1 || n > static_cast<std::int64_t>(lines.size())) {
    throw ScriptError("List index out of bounds (" + std::to_string(n - 1) + ")");
  }
  return lines[static_cast<std::size_t>(n - 1)];
}

// Past the end of the file, and before its start, the character with code 0.
std::string FileByteChar(const FunctionCall& call) {
  const std::string path = call.Text(1);
  // The file is opened before the position argument is evaluated, so a file that cannot be opened
  // fails first.
  const OpenFile file(HostPath(call, path), path);
  const std::int64_t position = call.Integer(2);
  char byte = '\0';
  // Reading at or past the end gets 0 bytes and leaves the 0 byte in place, while a negative
  // position skips the read entirely.
  if (position >= 0 && ::pread(file.descriptor(), &byte, 1, position) < 0) {
    throw services::FileReadError(path, errno);
  }
  return std::string(1, byte);
}

std::string ExeAttachedText(const FunctionCall& call) {
  const std::string path = call.Text(1);
  std::string payload;
  if (!container::ReadAppendedBlock(HostPath(call, path), payload)) {
    throw ScriptError("Failed to read data from executable file.");
  }
  // The first byte of the block is left out of the text. The emptiness check keeps substr from
  // throwing on an empty block.
  const std::string_view free_text = std::string_view(payload).substr(payload.empty() ? 0 : 1);
  // Unlike FileText, every line here ends with "\r\n", the last one included.
  return JoinLines(SplitScriptLines(free_text), true);
}

services::Mp3Tag Mp3TagOf(const FunctionCall& call) {
  // Each of the six tag functions below reads the tag from the file again.
  const std::string path = call.Text(1);
  return services::ReadMp3Tag(HostPath(call, path), path);
}

std::string Mp3Title(const FunctionCall& call) {
  return Mp3TagOf(call).title;
}
std::string Mp3Artist(const FunctionCall& call) {
  return Mp3TagOf(call).artist;
}
std::string Mp3Album(const FunctionCall& call) {
  return Mp3TagOf(call).album;
}
std::string Mp3Year(const FunctionCall& call) {
  return Mp3TagOf(call).year;
}
std::string Mp3Genre(const FunctionCall& call) {
  return Mp3TagOf(call).genre;
}
std::string Mp3Comment(const FunctionCall& call) {
  return Mp3TagOf(call).comment;
}

// Pairs function numbers with their handlers, in no numeric order. FileFunctions hands out this
// table as it is.
constexpr NumberedFunction kFunctions[] = {
    {5, DriveOfPath}, {6, FolderWithoutDrive}, {7, BaseNameOfPath}, {8, ExtensionOfPath},
    {11, FileText},   {45, FileLine},          {28, FileByteChar},  {31, ExeAttachedText},
    {39, Mp3Title},   {40, Mp3Artist},         {41, Mp3Album},      {42, Mp3Year},
    {43, Mp3Genre},   {44, Mp3Comment},
};

}  // namespace

std::span<const NumberedFunction> FileFunctions() {
  return kFunctions;
}

}  // namespace orvessa::script
