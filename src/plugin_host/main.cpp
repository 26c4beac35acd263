// The helper that runs one plug-in library for the player: `orvessa-plugin-host LIBRARY PID`,
// started by the player (PID) with its socket and pixel buffer at the descriptors plugin_wire
// names. It loads the library, answers the player's calls in order and ends at the end of its
// input or with the player. Whatever the library does to this process, the player stands.
#include <dlfcn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "plugin_host/library_calls.h"
#include "services/plugin_wire.h"

namespace {

namespace wire = orvessa::services::plugin_wire;

bool Answer(const wire::Reply& reply) {
  return wire::SendFrame(wire::kSocketFd, wire::Encode(reply), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  // Gone with the player, even when it is killed; it may have gone before this line.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (std::to_string(::getppid()) != argv[2]) return 1;
  // A crashing library leaves no core file behind: this process writes nowhere.
  const rlimit no_core{0, 0};
  ::setrlimit(RLIMIT_CORE, &no_core);
  // A key press in the player's terminal is the player's to handle.
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGQUIT, SIG_IGN);

  void* library = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    Answer({wire::Outcome::kFailed, 0, ::dlerror()});
    return 1;
  }
  if (!Answer({})) return 1;
  orvessa::plugin_host::SharedPixels pixels(wire::kPixelsFd);
  while (const auto frame = wire::ReceiveFrame(wire::kSocketFd, nullptr)) {
    const auto request = wire::DecodeRequest(*frame);
    if (!request || !Answer(orvessa::plugin_host::Serve(library, *request, pixels))) return 1;
  }
  return 0;
}
