#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/general_commands.h"
#include "app/fake_player.h"
#include "app/headless_scripts.h"
#include "app/page_table.h"
#include "no_page_events.h"
#include "objects/font_registry.h"
#include "objects/page_builder.h"
#include "script/commands.h"

namespace orvessa::app {

// The presentation's resources by name; Flash movies only when `flash` says so.
class FakeBuildServices : public objects::BuildServices {
 public:
  std::optional<std::string_view> Resource(std::string_view name) override {
    const auto found = resources.find(std::string(name));
    if (found == resources.end()) return std::nullopt;
    return found->second;
  }
  std::filesystem::path TempFolder() override { return std::filesystem::temp_directory_path(); }
  QCursor CursorForCode(int) override { return {}; }
  void ShowWarning(const QString&) override {}
  bool FlashAvailable() override { return flash; }
  void Terminate() override {}

  std::map<std::string, std::string> resources;
  bool flash = false;
};

// Answers the modal windows that a command opens, one step for each in the order they open. A
// step runs after the event that found its window, so that a window it opens in turn (the
// overwrite prompt of a save dialog) is found by the next step.
class ModalAnswers : public QObject {
 public:
  using Step = std::function<void(QWidget& modal)>;

  explicit ModalAnswers(std::vector<Step> steps) : steps_(std::move(steps)) {
    // Once an earlier test has ended the application's loop, every new loop, a dialog's
    // included, ends at once; running the application's loop for a moment clears that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start(5);
  }
  std::size_t Answered() const { return next_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_ || next_ >= steps_.size()) return;
    last_ = modal;
    QTimer::singleShot(0, this, [this, modal, step = steps_[next_++]] { step(*modal); });
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QWidget* last_ = nullptr;
  QTimer poll_;
};

// The general commands on one page window "Main", shown and current; the script runs for it.
// Dialogs are shown, as on a desktop. Drive D: is the test's folder, C: a folder in it.
class GeneralCommandsTest : public testing::Test {
 protected:
  GeneralCommandsTest() {
    records_.emplace_back().name = "Main";
    pages_.SetRecords(records_);
    TKVForm& form = pages_.Add(std::make_unique<TKVForm>(1, events_));
    form.SetClientSize(300, 200);
    form.show();
    pages_.Tracker().NoteSwitchedTo(1);
    RegisterGeneralCommands(scripts_.runtime.commands, context_);
  }

  void Run(const std::string& line) {
    script::DoAction(scripts_.runtime, script::ScriptTarget{1}, line, 0);
  }
  // The error text of the line; empty when it ran.
  std::string Failure(const std::string& line) {
    try {
      Run(line);
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }
  std::string Text(const std::string& name) { return scripts_.runtime.values.GetStringVar(name); }
  std::filesystem::path Host(const std::string& windows_path) {
    return scripts_.paths.ToHost(windows_path);
  }
  // Creates the host file of a Windows path, and its folders.
  std::filesystem::path MakeFile(const std::string& windows_path, const std::string& bytes = "") {
    const std::filesystem::path file = Host(windows_path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  TKVForm& Page() { return *pages_.GetFormByNum(1); }

  HeadlessScripts scripts_;
  NoPageEvents events_;
  FakePlayer player_;
  FakeBuildServices build_;
  objects::FontRegistry fonts_;
  std::vector<std::string> embedded_files_;
  std::vector<QObject*> bound_;
  std::vector<container::Page> records_;
  PageTable pages_;
  GeneralCommandContext context_{pages_,
                                 scripts_.paths,
                                 player_,
                                 build_,
                                 fonts_,
                                 embedded_files_,
                                 [this](QObject& object) { bound_.push_back(&object); },
                                 false};
};

}  // namespace orvessa::app
