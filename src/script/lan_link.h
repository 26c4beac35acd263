#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "services/lan_receiver.h"
#include "services/lan_sender.h"
#include "services/lan_server.h"

namespace orvessa::script {

struct Runtime;

// The main window's network client and server, shared by every script thread. What arrives runs
// the project's receive scripts on the main thread, one message at a time; files announced by a
// send go out 10 ms later on sender threads of their own ("LANFILESENDER" + their place in the
// send list), so that a long transfer never holds up the pages.
class LanLink {
 public:
  explicit LanLink(Runtime& runtime);
  // Stops the server and cuts the transfers still going.
  ~LanLink();
  LanLink(const LanLink&) = delete;
  LanLink& operator=(const LanLink&) = delete;

  // The project's text-received and file-received scripts; set before the server starts.
  void SetReceiveScripts(std::string text_script, std::string file_script);

  void SetHost(std::string host);
  // The client's port and the port the server listens on when it next starts.
  void SetPort(int port);
  void StartServer();
  void StopServer();
  // The port the server listens on (the system's pick for port 0), 0 when it does not.
  int ServerPort() const;
  // Errors go to the caller's script.
  void SendText(std::string_view text);
  // Announces the file now (errors to the caller) and sends its bytes 10 ms later (errors to the
  // application's error handling).
  void SendFile(std::string_view windows_path);

  // The receive file, in the player's temporary folder.
  std::string ReceiveFileWindowsPath() const;

 private:
  services::LanPeer Peer() const;
  void ReceivedText(const std::string& line);
  void ReceivedFile(const std::string& name);
  void SendAnnouncedFile(int number, std::string windows_path);

  Runtime& runtime_;
  mutable std::mutex mutex_;
  services::LanPeer peer_;
  std::string text_script_;
  std::string file_script_;
  std::vector<std::string> send_list_;
  services::StopSignal stop_senders_;
  std::vector<std::thread> senders_;
  std::unique_ptr<services::LanReceiver> receiver_;
  services::LanServer server_;  // last: it stops before the receiver goes
};

}  // namespace orvessa::script
