#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace orvessa::services {

// An HTTP server on 127.0.0.1 for the download tests, one connection at a time. Each path has
// the raw bytes to answer with; a path may also stall after its bytes, holding the connection
// open without sending more until the client gives up or the server stops.
class LoopbackHttpServer {
 public:
  struct Answer {
    std::string bytes;
    bool stall = false;
  };

  explicit LoopbackHttpServer(std::map<std::string, Answer> answers)
      : answers_(std::move(answers)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The request heads received so far.
  std::string Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  static std::string Response(const std::string& status, const std::string& body,
                              const std::string& extra_headers = "") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body;
  }

 private:
  // Waits for the descriptor to become readable; false once the server stops.
  bool WaitReadable(int fd) const {
    while (!stop_) {
      pollfd entry{fd, POLLIN, 0};
      if (::poll(&entry, 1, 50) > 0) return true;
    }
    return false;
  }

  void Serve() {
    while (WaitReadable(listener_)) {
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      Respond(client);
      ::close(client);
    }
  }

  void Respond(int client) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
      const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) return;
      head.append(buffer, static_cast<std::size_t>(got));
    }
    {
      std::lock_guard lock(mutex_);
      requests_ += head;
    }
    const std::size_t start = head.find(' ') + 1;
    const std::string path = head.substr(start, head.find(' ', start) - start);
    const auto found = answers_.find(path);
    const Answer answer =
        found == answers_.end() ? Answer{Response("404 Not Found", "")} : found->second;
    ::send(client, answer.bytes.data(), answer.bytes.size(), MSG_NOSIGNAL);
    // A stalling answer holds on until the client hangs up.
    while (answer.stall && WaitReadable(client) && ::recv(client, buffer, sizeof(buffer), 0) > 0) {
    }
  }

  const std::map<std::string, Answer> answers_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string requests_;
  std::thread thread_;
};

}  // namespace orvessa::services
