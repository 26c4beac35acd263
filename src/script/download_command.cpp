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
  services::DownloadToFile(address, call.runtime.host.Paths().ToHost(path), path);
}

}  // namespace orvessa::script
