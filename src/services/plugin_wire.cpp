/*
 * Serializes Requests and Replies as little-endian fixed-width integers and length-prefixed texts,
 * and moves them as frames: a 4-byte little-endian length, then the payload. Writer and Reader
 * handle the byte layout. Transfer loops over partial sends and reads, EINTR and would-block
 * waits. Decoding is strict: an unknown kind or outcome, short input or trailing bytes reject the
 * whole message.
 */
#include "services/plugin_wire.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvessa::services::plugin_wire {
namespace {

// Far above any text a script hands over; a longer length is a broken peer.
constexpr std::uint32_t kLongestFrame = 64u << 20;

class Writer {
 public:
  template <class Integer>
  void Put(Integer value) {
    // Least significant byte first, whatever the host order. A signed value goes through uint64_t,
    // so int32 -1 writes FF FF FF FF.
    for (std::size_t i = 0; i < sizeof value; ++i) {
      bytes_.push_back(static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i)));
    }
  }
  // The length as a uint32 and then the raw bytes, with no terminator.
  void PutText(std::string_view text) {
    Put(static_cast<std::uint32_t>(text.size()));
    bytes_.append(text);
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  template <class Integer>
  bool Get(Integer& value) {
    if (rest_.size() < sizeof value) return false;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof value; ++i) {
      bits |= std::uint64_t{static_cast<unsigned char>(rest_[i])} << (8 * i);
    }
    // The narrowing cast restores signed values: bits 0xFFFFFFFF read into an int32 give -1.
    value = static_cast<Integer>(bits);
    rest_.remove_prefix(sizeof value);
    return true;
  }
  bool GetText(std::string& text) {
    std::uint32_t size = 0;
    // A declared length beyond the remaining bytes fails the message.
    if (!Get(size) || rest_.size() < size) return false;
    text.assign(rest_.substr(0, size));
    rest_.remove_prefix(size);
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// MSG_NOSIGNAL turns a closed peer into EPIPE instead of SIGPIPE. A read of 0, meaning the peer
// closed, falls to the final branch and fails. Without a wait function, a would-block fails at
// once.
bool Transfer(int fd, char* bytes, std::size_t size, bool sending, const WaitReady& wait) {
  while (size > 0) {
    const ssize_t done = sending ? ::send(fd, bytes, size, MSG_NOSIGNAL) : ::read(fd, bytes, size);
    if (done > 0) {
      bytes += done;
      size -= static_cast<std::size_t>(done);
    } else if (done < 0 && errno == EINTR) {
      continue;
    } else if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!wait || !wait(fd, sending ? POLLOUT : POLLIN)) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string Encode(const Request& request) {
  Writer out;
  out.Put(static_cast<std::uint8_t>(request.kind));
  out.PutText(request.name);
  out.Put(request.number);
  out.PutText(request.text);
  out.Put(request.width);
  out.Put(request.height);
  return out.Take();
}

std::string Encode(const Reply& reply) {
  Writer out;
  out.Put(static_cast<std::uint8_t>(reply.outcome));
  out.Put(reply.number);
  out.PutText(reply.text);
  return out.Take();
}

std::optional<Request> DecodeRequest(std::string_view bytes) {
  Reader in(bytes);
  Request request;
  std::uint8_t kind = 0;
  // The range check relies on kGetText being the last CallKind, as kFailed is the last Outcome
  // below.
  if (!in.Get(kind) || kind > static_cast<std::uint8_t>(CallKind::kGetText) ||
      !in.GetText(request.name) || !in.Get(request.number) || !in.GetText(request.text) ||
      !in.Get(request.width) || !in.Get(request.height) || !in.AtEnd()) {
    return std::nullopt;
  }
  request.kind = static_cast<CallKind>(kind);
  return request;
}

std::optional<Reply> DecodeReply(std::string_view bytes) {
  Reader in(bytes);
  Reply reply;
  std::uint8_t outcome = 0;
  if (!in.Get(outcome) || outcome > static_cast<std::uint8_t>(Outcome::kFailed) ||
      !in.Get(reply.number) || !in.GetText(reply.text) || !in.AtEnd()) {
    return std::nullopt;
  }
  reply.outcome = static_cast<Outcome>(outcome);
  return reply;
}

bool SendFrame(int fd, std::string_view payload, const WaitReady& wait) {
  // The same 64 MiB limit is checked on receipt, before the payload is allocated.
  if (payload.size() > kLongestFrame) return false;
  Writer header;
  header.Put(static_cast<std::uint32_t>(payload.size()));
  std::string frame = header.Take();
  frame.append(payload);
  return Transfer(fd, frame.data(), frame.size(), true, wait);
}

std::optional<std::string> ReceiveFrame(int fd, const WaitReady& wait) {
  std::string header(sizeof(std::uint32_t), '\0');
  if (!Transfer(fd, header.data(), header.size(), false, wait)) return std::nullopt;
  std::uint32_t size = 0;
  // Cannot fail: the header is exactly four bytes.
  Reader(header).Get(size);
  if (size > kLongestFrame) return std::nullopt;
  std::string payload(size, '\0');
  if (!Transfer(fd, payload.data(), payload.size(), false, wait)) return std::nullopt;
  return payload;
}

}  // namespace orvessa::services::plugin_wire
