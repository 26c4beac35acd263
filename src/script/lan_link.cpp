/*
 * Links script commands to the network services. The peer's host and port and the two receive
 * scripts are kept under one mutex. The server's connections go to a receiver made on the first
 * StartServer. Received text runs its script on the main thread with "_str" set, and a received
 * file with "_file" and "_name" set. Sending a file first announces it on the caller's thread,
 * then starts a thread that waits briefly and sends the file. Destruction stops the server, raises
 * the senders' stop signal and joins every sender.
 */
#include "script/lan_link.h"

#include <poll.h>

#include "script/runtime.h"
#include "script/statements.h"
#include "services/dos_paths.h"
#include "services/thread_priority.h"

namespace orvessa::script {
namespace {

constexpr std::chrono::milliseconds kFileSendDelay(10);

}  // namespace

LanLink::LanLink(Runtime& runtime)
    : runtime_(runtime), server_([this](int socket, const services::StopSignal& stop) {
        // receiver_ is dereferenced unchecked; StartServer creates it before the server first
        // starts, so a connection never finds it null.
        receiver_->Handle(socket, stop);
      }) {}

LanLink::~LanLink() {
  // The server is stopped first so no new connection arrives; the stop signal then cuts short
  // waiting or sending threads, so the joins can return.
  server_.Stop();
  stop_senders_.Raise();
  for (std::thread& sender : senders_) sender.join();
}

void LanLink::SetReceiveScripts(std::string text_script, std::string file_script) {
  std::lock_guard lock(mutex_);
  text_script_ = std::move(text_script);
  file_script_ = std::move(file_script);
}

void LanLink::SetHost(std::string host) {
  std::lock_guard lock(mutex_);
  peer_.host = std::move(host);
}

void LanLink::SetPort(int port) {
  std::lock_guard lock(mutex_);
  peer_.port = port;
}

services::LanPeer LanLink::Peer() const {
  std::lock_guard lock(mutex_);
  return peer_;
}

std::string LanLink::ReceiveFileWindowsPath() const {
  return runtime_.host.Paths().TempFolder() + "KVTEMP\\LAN.tmp";
}

void LanLink::StartServer() {
  // The receiver is made once and kept across later stop and start cycles.
  if (!receiver_) {
    receiver_ = std::make_unique<services::LanReceiver>(
        runtime_.host.Paths().ToHost(ReceiveFileWindowsPath()),
        services::LanLimits::FromEnvironment(),
        services::LanReceiver::Events{[this](const std::string& line) { ReceivedText(line); },
                                      [this](const std::string& name) { ReceivedFile(name); }});
  }
  server_.Start(Peer().port);
}

void LanLink::StopServer() {
  server_.Stop();
}

int LanLink::ServerPort() const {
  return server_.Port();
}

void LanLink::ReceivedText(const std::string& line) {
  std::string script;
  {
    std::lock_guard lock(mutex_);
    // Copying the script under the lock and releasing it before the run keeps mutex_ free while
    // the script runs.
    script = text_script_;
  }
  // Capturing line and script by reference relies on RunOnMainThread returning only after run has
  // finished.
  runtime_.host.RunOnMainThread([&] {
    runtime_.values.SetStringVar("_str", line);
    DoActions(runtime_, ScriptTarget{1}, script, 0);
  });
}

void LanLink::ReceivedFile(const std::string& name) {
  std::string script;
  {
    std::lock_guard lock(mutex_);
    script = file_script_;
  }
  runtime_.host.RunOnMainThread([&] {
    // Every received file reports the same "_file" path, taken from ReceiveFileWindowsPath.
    runtime_.values.SetStringVar("_file", ReceiveFileWindowsPath());
    runtime_.values.SetStringVar("_name", name);
    DoActions(runtime_, ScriptTarget{1}, script, 0);
  });
}

void LanLink::SendText(std::string_view text) {
  services::SendLanLine(Peer(), text, stop_senders_);
}

void LanLink::SendFile(std::string_view windows_path) {
  // The announcement goes out on the calling thread before the sender thread starts.
  services::SendLanLine(Peer(), services::LanFileAnnouncement(windows_path), stop_senders_);
  std::lock_guard lock(mutex_);
  send_list_.emplace_back(windows_path);
  // send_list_ only grows, so its size numbers the threads: the first file sent runs in
  // "LANFILESENDER1".
  const int number = static_cast<int>(send_list_.size());
  // Sender threads are kept in senders_ and joined only by the destructor.
  senders_.emplace_back([this, number, path = std::string(windows_path)]() mutable {
    SendAnnouncedFile(number, std::move(path));
  });
}

void LanLink::SendAnnouncedFile(int number, std::string windows_path) {
  services::SetCurrentThreadName("LANFILESENDER" + std::to_string(number));
  pollfd stop{stop_senders_.fd(), POLLIN, 0};
  // poll returns 0 only after the 10 ms timeout; a raised stop signal or a poll error returns
  // without sending.
  if (::poll(&stop, 1, static_cast<int>(kFileSendDelay.count())) != 0) return;
  try {
    // Peer() is read again here, so a host or port change made after the announcement applies to
    // the file.
    services::SendLanFile(Peer(), runtime_.host.Paths().ToHost(windows_path), windows_path,
                          stop_senders_);
  } catch (const std::exception& error) {
    try {
      // No script runs on this thread to catch the error, so it goes to the host's
      // application-wide handling.
      runtime_.host.HandleError(error.what());
    } catch (const std::exception&) {
      // The application ends meanwhile: nobody is left to tell.
    }
  }
}

}  // namespace orvessa::script
