/*
 * Blocking-style TCP helpers over non-blocking sockets: each call tries the system call and, on
 * EAGAIN or an in-progress connect, polls the socket together with a StopSignal's eventfd, so
 * another thread can cancel any wait by raising the signal. Timeouts and cancellations become
 * NetworkError, as do system errors, which carry their strerror text. ConnectTcp and ListenTcp
 * make the sockets; the send, receive and wait functions then use them.
 */
#include "services/tcp_socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace orvessa::services {
namespace {

[[noreturn]] void Fail(const std::string& what, int error) {
  throw NetworkError(what + ": " + std::strerror(error));
}

// Waits for `events` on `socket`; false on stop or after `timeout` (negative: no limit).
bool WaitFor(int socket, short events, std::chrono::milliseconds timeout, const StopSignal& stop,
             bool* stopped = nullptr) {
  // The second entry is the stop signal; polling both lets a raise end the wait at once.
  pollfd fds[2] = {{socket, events, 0}, {stop.fd(), POLLIN, 0}};
  for (;;) {
    const int ready = ::poll(fds, 2, static_cast<int>(timeout.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) Fail("Socket wait failed", errno);
    // A stop wins even when the socket became ready in the same poll.
    if (fds[1].revents) {
      if (stopped) *stopped = true;
      return false;
    }
    // Zero ready entries means the timeout ran out.
    return ready > 0;
  }
}

void RequireWaited(int socket, short events, std::chrono::milliseconds timeout,
                   const StopSignal& stop) {
  bool stopped = false;
  if (WaitFor(socket, events, timeout, stop, &stopped)) return;
  throw NetworkError(stopped ? "Connection cancelled" : "Connection timed out");
}

constexpr std::chrono::milliseconds kNoLimit(-1);

void RequirePort(int port) {
  if (port < 0 || port > 65535) throw NetworkError("Invalid port " + std::to_string(port));
}

}  // namespace

StopSignal::StopSignal() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!fd_) Fail("Cannot make a stop signal", errno);
}

void StopSignal::Raise() {
  const std::uint64_t one = 1;
  // Adding 1 leaves the counter above zero until it is read, so every wait afterwards sees the
  // stop.
  [[maybe_unused]] const ssize_t written = ::write(fd_.get(), &one, sizeof one);
}

UniqueFd ConnectTcp(const std::string& host, int port, std::chrono::milliseconds timeout,
                    const StopSignal& stop) {
  if (host.empty()) throw NetworkError("Host name is empty");
  RequirePort(port);
  addrinfo hints{};
  // AF_UNSPEC returns IPv4 and IPv6 addresses, tried in the order the resolver gives.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (const int error = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found)) {
    throw NetworkError("Host not found: " + host + " (" + ::gai_strerror(error) + ")");
  }
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
  // One deadline covers every address: with a 3000 ms timeout and a first address that failed
  // after 2500 ms, the next one gets 500 ms.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int last_error = ECONNREFUSED;
  for (const addrinfo* address = found; address; address = address->ai_next) {
    UniqueFd socket(::socket(address->ai_family,
                             address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                             address->ai_protocol));
    if (!socket) {
      last_error = errno;
      continue;
    }
    // On a non-blocking socket connect returns EINPROGRESS; the outcome is read from SO_ERROR once
    // the socket becomes writable.
    if (::connect(socket.get(), address->ai_addr, address->ai_addrlen) != 0) {
      if (errno != EINPROGRESS) {
        last_error = errno;
        continue;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      // Once the deadline has passed, a zero wait only checks; a timeout or a stop throws here
      // rather than trying the next address.
      RequireWaited(socket.get(), POLLOUT, std::max(left, std::chrono::milliseconds(0)), stop);
      int error = 0;
      socklen_t length = sizeof error;
      ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length);
      if (error != 0) {
        last_error = error;
        continue;
      }
    }
    const int on = 1;
    ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
  }
  Fail("Cannot connect to " + host + ":" + service, last_error);
}

UniqueFd ListenTcp(int port) {
  RequirePort(port);
  // Dual-stack first; a system without IPv6 listens on IPv4 alone.
  UniqueFd socket(::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  const int on = 1;
  const int off = 0;
  // SO_REUSEADDR lets the port be bound again while old connections on it are in TIME_WAIT; V6ONLY
  // off lets this socket accept IPv4 clients too, as mapped addresses.
  if (socket) {
    ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(socket.get(), IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_any;
    // Port 0 lets the system choose one, which LocalPort reads back.
    address.sin6_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      // Only a missing IPv6 address family falls back to IPv4; any other error, such as a port in
      // use, fails.
      if (errno != EAFNOSUPPORT && errno != EADDRNOTAVAIL) {
        Fail("Cannot listen on port " + std::to_string(port), errno);
      }
      socket.Reset();
    }
  }
  if (!socket) {
    socket.Reset(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket) Fail("Cannot make a socket", errno);
    ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      Fail("Cannot listen on port " + std::to_string(port), errno);
    }
  }
  if (::listen(socket.get(), SOMAXCONN) != 0) {
    Fail("Cannot listen on port " + std::to_string(port), errno);
  }
  return socket;
}

int LocalPort(int socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
  }
  return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

void SendAll(int socket, std::string_view bytes, const StopSignal& stop) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a peer that closed into an EPIPE error instead of a SIGPIPE that would
    // end the process.
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (errno == EAGAIN) {
      // A full send buffer waits with no time limit; only a stop ends that wait early.
      RequireWaited(socket, POLLOUT, kNoLimit, stop);
    } else if (errno != EINTR) {
      Fail("Sending failed", errno);
    }
  }
}

void SendFileContents(int socket, int file, const StopSignal& stop) {
  constexpr std::size_t kChunk = std::size_t{1} << 30;
  for (;;) {
    // With a null offset sendfile reads from the file's own position and advances it, so each call
    // continues where the last one stopped; 0 means the end of the file.
    const ssize_t sent = ::sendfile(socket, file, nullptr, kChunk);
    if (sent == 0) return;
    if (sent > 0) continue;
    if (errno == EAGAIN) {
      RequireWaited(socket, POLLOUT, kNoLimit, stop);
    } else if (errno != EINTR) {
      Fail("Sending the file failed", errno);
    }
  }
}

std::size_t ReceiveSome(int socket, char* buffer, std::size_t size, std::chrono::milliseconds idle,
                        const StopSignal& stop) {
  for (;;) {
    const ssize_t received = ::recv(socket, buffer, size, 0);
    // A result of 0 is returned as is: the peer closed its side.
    if (received >= 0) return static_cast<std::size_t>(received);
    if (errno == EAGAIN) {
      // idle bounds the silence before this call gets data; running out throws Connection timed
      // out.
      RequireWaited(socket, POLLIN, idle, stop);
    } else if (errno != EINTR) {
      Fail("Receiving failed", errno);
    }
  }
}

bool WaitForConnection(int socket, const StopSignal& stop) {
  // A listening socket polls readable when a connection waits to be accepted; false means the stop
  // was raised.
  return WaitFor(socket, POLLIN, kNoLimit, stop);
}

}  // namespace orvessa::services
