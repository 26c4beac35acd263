/*
 * Provides a headless script host on temporary drives whose inputs are plain public fields set by
 * the tests: mouse position, key states, clipboard, pages, named objects, list boxes, command line
 * and user functions. Each override simply returns or stores these fields. Every object query goes
 * through Find, which counts calls in object_queries and throws ScriptError for an unknown name,
 * so tests can check both the answers and how often objects were asked about.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script/headless_host.h"
#include "script/script_error.h"
#include "test_drives.h"

namespace orvessa::script {

// A headless host on drives of its own whose mouse, keys, clipboard, pages, objects, list boxes,
// command line and user functions the tests set, counting how often objects are asked about.
class TestHost : public TestDrives, public HeadlessHost {
 public:
  // Base classes are built in declaration order, so TestDrives exists before HeadlessHost is given
  // its paths().
  explicit TestHost(bool with_memory_stick = false)
      : TestDrives(with_memory_stick), HeadlessHost(TestDrives::paths(), "Main", {}) {}

  struct Object {
    bool visible = true;
    int volume = 0;
    int state = 0;
    std::vector<std::string> items;  // list boxes
    // For example, {2, 3} means the second and third items are selected.
    std::vector<int> selected;       // list boxes: item numbers from 1, ascending
  };

  std::vector<std::string> command_line{"D:\\show\\player.exe"};
  HostPoint mouse;
  std::map<int, int> key_states;
  std::string clipboard;
  std::vector<std::string> pages{"Main"};
  int current_page = 1;
  std::map<std::string, Object> objects;
  std::map<int, UserFunction> user_functions;
  // Raised by every Find call, including calls that throw.
  int object_queries = 0;

  HostPoint MouseScreenPos() override { return mouse; }
  // A key counts as down only when its state is negative, and keys never set read as 0.
  bool IsKeyDown(int key) override { return KeyState(key) < 0; }
  int KeyState(int key) override { return key_states.count(key) ? key_states[key] : 0; }
  // The page's client area starts at 10, 20 on the screen.
  HostPoint MousePagePos(int) override { return {mouse.x - 10, mouse.y - 20}; }
  HostPoint PagePosition(int) override { return {10, 20}; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(std::string_view text) override { clipboard = text; }
  int CurrentPageNumber() override { return current_page; }
  int PageCount() override { return static_cast<int>(pages.size()); }
  // Pages are numbered from 1, and at() throws std::out_of_range for a number outside the list.
  std::string PageName(int page) override { return pages.at(page - 1); }

  bool ObjectVisible(std::string_view name) override { return Find(name).visible; }
  int MediaVolume(std::string_view name) override { return Find(name).volume; }
  int MediaState(std::string_view name) override { return Find(name).state; }
  int ListItemCount(std::string_view name) override {
    return static_cast<int>(Find(name).items.size());
  }
  int ListSelectedIndex(std::string_view name) override {
    const auto& selected = Find(name).selected;
    // Gives the first selected item counted from 0, or -1 when nothing is selected; with {2, 3}
    // selected it gives 1.
    return selected.empty() ? -1 : selected.front() - 1;
  }
  bool ListItemSelected(std::string_view name, int index_from_1) override {
    const Object& list = Find(name);
    // Checked against the item count, but the message shows the index counted from 0, so index 0
    // reports "(-1)".
    if (index_from_1 < 1 || index_from_1 > static_cast<int>(list.items.size())) {
      throw ScriptError("List index out of bounds (" + std::to_string(index_from_1 - 1) + ")");
    }
    return std::find(list.selected.begin(), list.selected.end(), index_from_1) !=
           list.selected.end();
  }
  std::string ListItemText(std::string_view name, int index_from_1) override {
    // An out-of-range index throws std::out_of_range rather than ScriptError.
    return Find(name).items.at(index_from_1 - 1);
  }
  std::vector<int> ListSelectedIndexes(std::string_view name) override {
    return Find(name).selected;
  }

  std::vector<std::string> CommandLine() override { return command_line; }
  std::optional<UserFunction> FindUserFunction(int number) override {
    const auto found = user_functions.find(number);
    if (found == user_functions.end()) return std::nullopt;
    return found->second;
  }

 private:
  // A missing name throws rather than inserting, so objects is changed only by the tests.
  Object& Find(std::string_view name) {
    ++object_queries;
    const auto found = objects.find(std::string(name));
    if (found == objects.end()) throw ScriptError("Object \"" + std::string(name) + "\" not found");
    return found->second;
  }
};

}  // namespace orvessa::script
