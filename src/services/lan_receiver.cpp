/*
 * Reads one connection of the players' protocol: a line, or the announced file's data when a name
 * is pending. The pending name is the state that links connections and is guarded by mutex_. File
 * data goes to the receive file's path plus ".partial". PartialFile removes that file on any early
 * return, and the data is renamed over the receive file only after the peer closes.
 */
#include "services/lan_receiver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "services/debug_log.h"
#include "services/free_space.h"

namespace orvessa::services {
namespace {

namespace fs = std::filesystem;

// Leaves `bound` alone when the variable is unset, empty or has anything after the number: "65536"
// sets it, "64k" does not.
template <class Number>
void ReadBound(const char* variable, Number& bound) {
  const char* text = std::getenv(variable);
  if (!text || !*text) return;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end == '\0') bound = static_cast<Number>(value);
}

void Dropped(const std::string& why) {
  DebugLine(DebugChannel::kScript, "LAN connection dropped: " + why);
}

// Removes the file on every way out unless it was kept.
class PartialFile {
 public:
  explicit PartialFile(fs::path path) : path_(std::move(path)) {}
  ~PartialFile() {
    std::error_code ignored;
    if (!kept_) fs::remove(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  void Keep() { kept_ = true; }

 private:
  fs::path path_;
  bool kept_ = false;
};

}  // namespace

std::string LanReceivedFileName(std::string_view announced) {
  // For example, "C:\saves\game.dat" gives "game.dat". ".." has no cut and only dots, and "C:\"
  // leaves an empty name that find_first_not_of also reports as npos; both become kUnnamedLanFile.
  const std::size_t cut = announced.find_last_of("\\/:");
  const std::string_view name =
      cut == std::string_view::npos ? announced : announced.substr(cut + 1);
  if (name.find_first_not_of(". ") == std::string_view::npos) return std::string(kUnnamedLanFile);
  return std::string(name);
}

LanLimits LanLimits::FromEnvironment() {
  LanLimits limits;
  ReadBound("ORVESSA_LAN_MAX_LINE", limits.max_line);
  ReadBound("ORVESSA_LAN_MAX_FILE", limits.max_file);
  return limits;
}

LanReceiver::LanReceiver(fs::path receive_file, LanLimits limits, Events events)
    : receive_file_(std::move(receive_file)), limits_(limits), events_(std::move(events)) {}

std::string LanReceiver::PendingName() const {
  std::lock_guard lock(mutex_);
  return pending_name_;
}

void LanReceiver::Handle(int socket, const StopSignal& stop) {
  // While a name is pending, the next connection is read as that file's data, whatever it holds.
  const std::string pending = PendingName();
  if (pending.empty()) {
    ReceiveLine(socket, stop);
  } else {
    ReceiveFile(socket, stop, pending);
  }
}

void LanReceiver::ReceiveLine(int socket, const StopSignal& stop) {
  std::string line;
  char buffer[4096];
  for (;;) {
    const std::size_t received = ReceiveSome(socket, buffer, sizeof buffer, limits_.idle, stop);
    if (received == 0) break;
    line.append(buffer, received);
    const std::size_t end = line.find('\n');
    if (end != std::string::npos) {
      line.resize(end);
      break;
    }
    // Room for the CR of a line end still to come.
    if (line.size() > limits_.max_line + 1) return Dropped("a line longer than the bound");
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Checked again because the chunk holding the line end may carry the line past the bound. With
  // max_line 10 and 8 bytes in hand, a 4096-byte chunk with its LF at 3000 leaves 3008.
  if (line.size() > limits_.max_line) return Dropped("a line longer than the bound");
  // A connection that closes without sending anything is no message.
  if (line.empty()) return;
  // An announcement replaces any name still pending and is not passed on as text.
  if (line.starts_with(kFileAnnouncement)) {
    std::lock_guard lock(mutex_);
    pending_name_ = LanReceivedFileName(std::string_view(line).substr(kFileAnnouncement.size()));
    return;
  }
  events_.text(line);
}

std::uintmax_t LanReceiver::FileBound() const {
  const std::optional<std::uintmax_t> free = FreeSpace(receive_file_.parent_path());
  return free ? std::min(limits_.max_file, *free) : limits_.max_file;
}

void LanReceiver::ReceiveFile(int socket, const StopSignal& stop, const std::string& name) {
  std::error_code error;
  fs::create_directories(receive_file_.parent_path(), error);
  PartialFile partial(receive_file_.string() + ".partial");
  const UniqueFd file(
      ::open(partial.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  // The announced name stays pending: the next connection is taken as the data again.
  if (!file) return Dropped("cannot write " + partial.path().string());

  const std::uintmax_t bound = FileBound();
  std::uintmax_t total = 0;
  std::vector<char> buffer(std::size_t{1} << 20);
  for (;;) {
    const std::size_t received =
        ReceiveSome(socket, buffer.data(), buffer.size(), limits_.idle, stop);
    if (received == 0) break;
    total += received;
    // Past the bound, the receive file is removed and the pending name is cleared, so the next
    // connection is read as a line again; `partial` removes the partial file.
    if (total > bound) {
      fs::remove(receive_file_, error);
      std::lock_guard lock(mutex_);
      pending_name_.clear();
      return Dropped("a file larger than the bound");
    }
    for (std::size_t done = 0; done < received;) {
      const ssize_t written = ::write(file.get(), buffer.data() + done, received - done);
      // A write cut by a signal is retried. Any other failure, or a write of nothing, drops the
      // connection with the name still pending.
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return Dropped("cannot write " + partial.path().string());
      done += static_cast<std::size_t>(written);
    }
  }
  fs::rename(partial.path(), receive_file_, error);
  if (error) return Dropped("cannot write " + receive_file_.string());
  partial.Keep();
  {
    std::lock_guard lock(mutex_);
    pending_name_.clear();
  }
  // Runs outside the lock, so the handler may call PendingName without blocking on mutex_.
  events_.file(name);
}

}  // namespace orvessa::services
