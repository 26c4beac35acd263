#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "script/host.h"

namespace orvessa::script {

// The world of a run without windows: a 1024 x 768 screen whose work area is 1024 x 728, the
// mouse at 0,0 with no button or key down, a clipboard of its own (empty at first), one page
// filling the work area and on show and no objects.
class HeadlessHost : public Host {
 public:
  HeadlessHost(services::DosPaths& paths, std::string page_name,
               std::vector<std::string> command_line);

  // A terminate request is never withdrawn: false changes nothing.
  void SetTerminating(bool terminating) {
    if (terminating) termination_.Request();
  }

  HostPoint MouseScreenPos() override { return {}; }
  bool IsKeyDown(int) override { return false; }
  int KeyState(int) override { return 0; }
  HostSize ScreenSize() override { return {1024, 768}; }
  HostSize WorkAreaSize() override { return {1024, 728}; }
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = text; }

  int CurrentPageNumber() override { return 1; }
  int PageCount() override { return 1; }
  std::string PageName(int page) override;
  int FindPageByName(std::string_view name) override;
  HostSize PageClientSize(int page) override;
  HostPoint PagePosition(int page) override;
  HostPoint MousePagePos(int page) override;
  // One page: no change of page is possible.
  void SetLastWindowFlag() override {}
  void ShowPageByName(std::string_view) override {}

  bool ObjectVisible(std::string_view name) override;
  int MediaVolume(std::string_view name) override;
  int MediaState(std::string_view name) override;
  int ListItemCount(std::string_view name) override;
  int ListSelectedIndex(std::string_view name) override;
  bool ListItemSelected(std::string_view name, int index_from_1) override;
  std::string ListItemText(std::string_view name, int index_from_1) override;
  std::vector<int> ListSelectedIndexes(std::string_view name) override;
  std::string FlashVariable(std::string_view name, std::string_view variable) override;
  bool ObjectExists(int, std::string_view) override { return false; }
  void DoObjAction(int, std::string_view, const ObjectOperation&) override {}

  // Nobody sees the boxes: the message box answers with its default button.
  void ShowWarning(std::string_view) override {}
  int ShowMessageBox(std::string_view, std::string_view, int style) override;
  std::optional<UserFunction> FindUserFunction(int) override { return std::nullopt; }
  void QuitPlayer() override { termination_.Request(); }
  // Without windows the error goes to the standard error.
  void HandleError(std::string_view message) override;
  void RunOnMainThread(const std::function<void()>& run) override {
    std::lock_guard lock(main_thread_);
    run();
  }

  std::vector<std::string> CommandLine() override { return command_line_; }
  TerminateRequest& Termination() override { return termination_; }
  services::DosPaths& Paths() override { return paths_; }

 private:
  services::DosPaths& paths_;
  const std::string page_name_;
  const std::vector<std::string> command_line_;
  TerminateRequest termination_;
  std::recursive_mutex main_thread_;  // a deferred script may hand over again
  std::string clipboard_;
};

}  // namespace orvessa::script
