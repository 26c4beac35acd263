#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/headless_host.h"
#include "script/script_error.h"
#include "test_drives.h"

namespace orvessa::script {

// A headless host with the pages, list boxes, command line and clipboard that the tests set.
class TestHost : public TestDrives, public HeadlessHost {
 public:
  explicit TestHost(bool with_memory_stick = false)
      : TestDrives(with_memory_stick), HeadlessHost(TestDrives::paths(), "Main", {}) {}

  std::vector<std::string> command_line{"D:\\show\\player.exe"};
  std::string clipboard;
  std::vector<std::string> pages{"Main"};
  int current_page = 1;
  std::map<std::string, std::vector<std::string>> list_items;
  std::map<std::string, std::vector<int>> list_selection;
  std::map<int, UserFunction> user_functions;

  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(std::string_view text) override { clipboard = text; }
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
  std::optional<UserFunction> FindUserFunction(int number) override {
    const auto found = user_functions.find(number);
    if (found == user_functions.end()) return std::nullopt;
    return found->second;
  }

 private:
  const std::vector<std::string>& List(std::string_view name) {
    const auto found = list_items.find(std::string(name));
    if (found == list_items.end())
      throw ScriptError("Object \"" + std::string(name) + "\" not found");
    return found->second;
  }
};

}  // namespace orvessa::script
