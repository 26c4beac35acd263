#include "script/download_command.h"

#include "script/function_call.h"
#include "script/runtime.h"
#include "services/dos_paths.h"
#include "services/download.h"

namespace orvessa::script {

void FetchWebFile(const CommandCall& call) {
  const FunctionCall arguments(call.runtime, call.line.value);
  const std::string address = arguments.Text(1);
  const std::string path = arguments.Text(2);
  Host& host = call.runtime.host;
  // The end of the presentation does not wait for a download, as it does not for a pause.
  services::DownloadToFile(address, host.Paths().ToHost(path), path, {},
                           [&host] { return host.Terminating(); });
}

}  // namespace orvessa::script
