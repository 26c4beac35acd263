#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "app/command_line.h"
#include "app/presentation_start.h"

namespace orvessa::app {

struct SandboxRequest {
  bool network = false;
  // The folders of the files the person asked for on the command line (--screenshot).
  std::vector<std::filesystem::path> output_folders;
};

// --sandbox, or a run that a boxed one started (the environment says so, and the box it was
// started in holds it anyway).
std::optional<SandboxRequest> SandboxRequested(const CommandLine& line);

// Confines this process and what it starts to the presentation `start` names, drive C: and the
// drives the person gave; the run and its children are told so through the environment, and
// their temporary files go to drive C:'s temporary folder. False, after one line on `err`, when
// the kernel cannot confine it: a run never plays unboxed when a box was asked for. Call it
// before any thread starts.
bool EnterSandbox(const SandboxRequest& request, const PresentationStart& start, std::ostream& err);

}  // namespace orvessa::app
