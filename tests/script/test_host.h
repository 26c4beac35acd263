#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../services/temp_folder.h"
#include "script/headless_host.h"
#include "script/script_error.h"
#include "services/dos_paths.h"

namespace orvessa::script {

// Drives in a temporary folder: D: is the presentation's folder, C: the Windows drive and, when
// asked for, E: a memory stick.
class StickDrives {
 public:
  explicit StickDrives(bool with_memory_stick) {
    folder_.Write("mounts", with_memory_stick ? "/dev/sdb1 /media/test/stick vfat rw 0 0\n" : "");
    std::filesystem::create_directories(folder_.path() / "d");
    services::DriveTableConfig config;
    config.presentation_folder = folder_.path() / "d";
    config.mount_table = folder_.path() / "mounts";
    config.environment = [data = (folder_.path() / "data").string()](const std::string& name) {
      return name == "XDG_DATA_HOME" ? std::optional<std::string>(data) : std::nullopt;
    };
    paths_ = std::make_unique<services::DosPaths>(services::DriveTable(config));
  }

  void WriteOnD(const std::string& name, std::string_view bytes) {
    folder_.Write("d/" + name, bytes);
  }

 protected:
  services::TempFolder folder_;
  std::unique_ptr<services::DosPaths> paths_;
};

// A headless host with the pages, list boxes, command line and clipboard that the tests set.
class TestHost : public StickDrives, public HeadlessHost {
 public:
  explicit TestHost(bool with_memory_stick = false)
      : StickDrives(with_memory_stick), HeadlessHost(*StickDrives::paths_, "Main", {}) {}

  std::vector<std::string> command_line{"D:\\show\\player.exe"};
  std::string clipboard;
  std::vector<std::string> pages{"Main"};
  int current_page = 1;
  std::map<std::string, std::vector<std::string>> list_items;
  std::map<std::string, std::vector<int>> list_selection;

  std::string ClipboardText() override { return clipboard; }
  int CurrentPageNumber() override { return current_page; }
  int PageCount() override { return static_cast<int>(pages.size()); }
  std::string PageName(int page) override { return pages.at(page - 1); }
  std::string ListItemText(std::string_view name, int index_from_1) override {
    return List(name).at(index_from_1 - 1);
  }
  std::vector<int> ListSelectedIndexes(std::string_view name) override {
    List(name);
    return list_selection[std::string(name)];
  }
  std::string RegReadText(std::string_view value_name) override {
    return "reg:" + std::string(value_name);
  }
  std::vector<std::string> CommandLine() override { return command_line; }

 private:
  const std::vector<std::string>& List(std::string_view name) {
    const auto found = list_items.find(std::string(name));
    if (found == list_items.end())
      throw ScriptError("Object \"" + std::string(name) + "\" not found");
    return found->second;
  }
};

}  // namespace orvessa::script
