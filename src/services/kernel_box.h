#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvessa::services {

// The environment variable that tells a run, and every presentation it starts, that it plays in
// the box: "1", or "network" when the box lets the network through.
inline constexpr char kSandboxVariable[] = "ORVESSA_SANDBOX";

// Whether this run plays in the box (kSandboxVariable is set).
bool InBox();

// What a confined process may still reach. Paths that do not exist are left out.
struct BoxRules {
  std::vector<std::filesystem::path> run;         // read and execute: the system, the player
  std::vector<std::filesystem::path> read;        // read only
  std::vector<std::filesystem::path> read_write;  // read, write, create, remove
  std::vector<std::filesystem::path> devices;     // read, write and control a device
  bool network = false;                           // TCP out and in
  std::vector<std::uint16_t> tcp_ports;           // reachable without `network` (X over TCP)
};

class BoxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The kernel's Landlock ABI version; 0 when it has none (too old, or switched off).
int LandlockAbi();

// Confines the calling thread and every process it starts from now on, for good: Landlock for
// files, Landlock's TCP rules or else a seccomp filter on IPv4 and IPv6 sockets for the network.
// Threads that exist already are not confined, so call it before making any. Throws BoxError
// when the kernel cannot confine the process; then nothing has changed.
void EnterBox(const BoxRules& rules);

// Confines the network only, with the seccomp filter: what EnterBox uses where Landlock has no
// TCP rules.
void RefuseInternetSockets();

}  // namespace orvessa::services
