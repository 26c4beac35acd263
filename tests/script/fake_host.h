/*
 * FakeHost is a HeadlessHost whose inputs are public fields that a test fills before evaluating.
 * The overrides read those fields directly. Object queries go through Find, which counts each
 * lookup and throws ScriptError for an unknown name. Registry reads use the registry map and fall
 * back to HeadlessHost for absent names, and settings reads return no value for an absent section
 * and key pair.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "script/headless_host.h"
#include "script/script_error.h"
#include "test_drives.h"

namespace orvessa::script {

// A headless host whose mouse, keys, clipboard, objects, registry and settings file the tests
// set, counting how often objects are asked about.
class FakeHost : public HeadlessHost {
 public:
  // The host starts with the page name "Main" and a command line of one path.
  explicit FakeHost(services::DosPaths& paths) : HeadlessHost(paths, "Main", {"D:\\show.exe"}) {}

  struct Object {
    bool visible = true;
    int volume = 0;
    int state = 0;
    // The vector's length is the list's item count, and each entry tells whether that item is
    // selected.
    std::vector<bool> selected;  // list items
  };

  HostPoint mouse;
  std::map<int, int> key_states;
  std::string clipboard;
  std::map<std::string, Object> objects;
  std::map<std::string, double> registry;
  std::map<std::pair<std::string, std::string>, double> settings;
  // Counts every object lookup, including those that throw. Tests reset it before the evaluation
  // they measure.
  int object_queries = 0;

  HostPoint MouseScreenPos() override { return mouse; }
  // A key counts as down only when its state is negative. So -127 is down, while a positive toggle
  // value such as 1 is not.
  bool IsKeyDown(int key) override { return KeyState(key) < 0; }
  // The count check avoids operator[] inserting a 0 entry for an unset key.
  int KeyState(int key) override { return key_states.count(key) ? key_states[key] : 0; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(std::string_view text) override { clipboard = text; }
  // The page always sits at (10, 20), so the page-relative mouse is the screen mouse minus that
  // offset.
  HostPoint MousePagePos(int) override { return {mouse.x - 10, mouse.y - 20}; }
  HostPoint PagePosition(int) override { return {10, 20}; }

  bool ObjectVisible(std::string_view name) override { return Find(name).visible; }
  int MediaVolume(std::string_view name) override { return Find(name).volume; }
  int MediaState(std::string_view name) override { return Find(name).state; }
  int ListItemCount(std::string_view name) override {
    return static_cast<int>(Find(name).selected.size());
  }
  // Returns the first selected item, counting from 0, or -1 when none is selected.
  int ListSelectedIndex(std::string_view name) override {
    const auto& selected = Find(name).selected;
    for (std::size_t i = 0; i < selected.size(); ++i) {
      if (selected[i]) return static_cast<int>(i);
    }
    return -1;
  }
  bool ListItemSelected(std::string_view name, int index_from_1) override {
    // The index counts from 1; `at` throws std::out_of_range for an index outside the list.
    return Find(name).selected.at(static_cast<std::size_t>(index_from_1 - 1));
  }

  bool RegValueExists(std::string_view name) override {
    return registry.count(std::string(name)) > 0;
  }
  // The stored double is truncated toward zero by the cast.
  int RegReadInteger(std::string_view name) override { return static_cast<int>(Read(name)); }
  double RegReadFloat(std::string_view name) override { return Read(name); }
  std::optional<double> IniReadFloat(std::string_view section, std::string_view key) override {
    const auto found = settings.find({std::string(section), std::string(key)});
    return found == settings.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  // The counter is increased before the search, so a failing lookup still counts as a query.
  Object& Find(std::string_view name) {
    ++object_queries;
    const auto found = objects.find(std::string(name));
    if (found == objects.end()) throw ScriptError("Object \"" + std::string(name) + "\" not found");
    return found->second;
  }
  double Read(std::string_view name) {
    const auto found = registry.find(std::string(name));
    return found == registry.end() ? HeadlessHost::RegReadFloat(name) : found->second;
  }
};

}  // namespace orvessa::script
