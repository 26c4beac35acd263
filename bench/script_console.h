/*
 * Runs script text on a headless host over a blank presentation, then reads its number and text
 * variables back by name.
 */
#pragma once

#include <filesystem>
#include <string>

#include "script/headless_host.h"
#include "script/runtime.h"
#include "script/statements.h"
#include "services/dos_paths.h"

namespace orvessa::bench {

// A run of scripts on a blank presentation whose folder is the system's temporary folder.
class ScriptConsole {
 public:
  // Fields initialize in declaration order, not list order; host_ takes paths_ and runtime_ takes
  // host_, so that order must be kept.
  ScriptConsole()
      : paths_(services::DriveTable(Config())),
        host_(paths_, "Main", {"D:\\player.exe"}),
        runtime_(host_) {}

  void Run(const std::string& text) {
    // Every call uses the same runtime_, so variables set by earlier runs stay readable through
    // Number and Text.
    script::DoActions(runtime_, script::ScriptTarget{}, text, 0);
  }
  double Number(const std::string& name) { return runtime_.values.GetNumberVar(name); }
  std::string Text(const std::string& name) { return runtime_.values.GetStringVar(name); }

 private:
  static services::DriveTableConfig Config() {
    services::DriveTableConfig config;
    config.presentation_folder = std::filesystem::temp_directory_path();
    return config;
  }

  services::DosPaths paths_;
  script::HeadlessHost host_;
  script::Runtime runtime_;
};

}  // namespace orvessa::bench
