/*
 * Command handlers that evaluate their arguments and pass them to the runtime's LAN link.
 */
#include "script/lan_commands.h"

#include <algorithm>
#include <climits>

#include "script/function_call.h"
#include "script/runtime.h"

namespace orvessa::script {

void LanSetHost(const CommandCall& call) {
  call.runtime.lan.SetHost(Arguments(call).Text(1));
}

void LanSetPort(const CommandCall& call) {
  const std::int64_t port = Arguments(call).Integer(1);
  // The port is clamped only to the int range; a value such as 70000 reaches SetPort unchanged.
  call.runtime.lan.SetPort(static_cast<int>(std::clamp<std::int64_t>(port, INT_MIN, INT_MAX)));
}

// The argument is evaluated, for its errors, and not used.
void LanStartServer(const CommandCall& call) {
  Arguments(call).Text(1);
  call.runtime.lan.StartServer();
}

void LanStopServer(const CommandCall& call) {
  Arguments(call).Text(1);
  call.runtime.lan.StopServer();
}

void LanSendText(const CommandCall& call) {
  const std::string text = Arguments(call).Text(1);
  call.runtime.lan.SendText(text);
}

void LanSendFile(const CommandCall& call) {
  const std::string path = Arguments(call).Text(1);
  call.runtime.lan.SendFile(path);
}

}  // namespace orvessa::script
