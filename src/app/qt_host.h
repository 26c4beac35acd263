#pragma once

#include <QCursor>
#include <QString>
#include <atomic>
#include <string>
#include <vector>

#include "script/host.h"
#include "script/message_box_style.h"

class QObject;
class QWidget;

namespace orvessa::container {
struct Object;
}
namespace orvessa::objects {
class TKVListBox;
}

namespace orvessa::app {

class KeyStateTable;
class PageTable;

// The script engine's world under Qt: the mouse, the keys the player saw, the screens and the
// clipboard, the page windows and the objects on the page on show. Callable from script
// threads: whatever touches a widget runs on the main thread.
// What the host needs of the player itself.
class MediaPlayback;

class PlayerLink {
 public:
  virtual ~PlayerLink() = default;
  // A warning box with the application's title.
  virtual void ShowWarning(const QString& text) = 0;
  virtual script::BoxAnswer AskMessageBox(const QString& text, const QString& caption,
                                          int style) = 0;
  // The project's user functions in project order.
  virtual const std::vector<script::UserFunction>& UserFunctions() = 0;
  // Ends the presentation as closing the main window does.
  virtual void CloseMainWindow() = 0;
  // Ends the presentation from any thread, without its close scripts.
  virtual void RequestShutdown() = 0;
  // The application-wide error handling: the error script or the error box.
  virtual void HandleError(std::string_view message) = 0;
  // The cursor of an authored cursor code.
  virtual QCursor CursorForCode(int code) = 0;
  // Gives the widget the cursor of an authored code; an animated project cursor keeps moving.
  virtual void ApplyCursor(QWidget& widget, int code);
  // The path with its macros expanded.
  virtual std::string ParsePathDirect(std::string_view path) = 0;
  // The sounds' and videos' playback; none where nothing plays.
  virtual MediaPlayback* Media() = 0;
};

class QtHost : public script::Host {
 public:
  // `command_line` is argument 0 (the presentation file's Windows path) and the presentation's
  // own arguments, Windows-1256.
  // `last_window_flag` is the main window's, which page-change commands switch on.
  QtHost(PageTable& pages, services::DosPaths& paths, const KeyStateTable& keys,
         std::vector<std::string> command_line, script::TerminateRequest& termination,
         std::atomic<bool>& last_window_flag, PlayerLink& player);

  script::HostPoint MouseScreenPos() override;
  bool IsKeyDown(int virtual_key) override;
  int KeyState(int virtual_key) override;
  script::HostSize ScreenSize() override;
  script::HostSize WorkAreaSize() override;
  std::string ClipboardText() override;
  void SetClipboardText(std::string_view text) override;

  int CurrentPageNumber() override;
  int PageCount() override;
  std::string PageName(int page) override;
  int FindPageByName(std::string_view name) override;
  script::HostSize PageClientSize(int page) override;
  script::HostPoint PagePosition(int page) override;
  script::HostPoint MousePagePos(int page) override;
  void SetLastWindowFlag() override { last_window_flag_ = true; }
  void ShowWarning(std::string_view text) override;
  int ShowMessageBox(std::string_view text, std::string_view caption, int style) override;
  std::optional<script::UserFunction> FindUserFunction(int number) override;
  void QuitPlayer() override;
  void RunOnMainThread(const std::function<void()>& run) override;
  void HandleError(std::string_view message) override;
  void ShowPageByName(std::string_view name) override;

  bool ObjectVisible(std::string_view name) override;
  int MediaVolume(std::string_view name) override;
  int MediaState(std::string_view name) override;
  int ListItemCount(std::string_view name) override;
  int ListSelectedIndex(std::string_view name) override;
  bool ListItemSelected(std::string_view name, int index_from_1) override;
  std::string ListItemText(std::string_view name, int index_from_1) override;
  std::vector<int> ListSelectedIndexes(std::string_view name) override;
  std::string FlashVariable(std::string_view name, std::string_view variable) override;
  bool ObjectExists(int page, std::string_view name) override;
  void DoObjAction(int page, std::string_view name,
                   const script::ObjectOperation& operation) override;

  std::vector<std::string> CommandLine() override { return command_line_; }
  script::TerminateRequest& Termination() override { return termination_; }
  services::DosPaths& Paths() override { return paths_; }

 private:
  QWidget& Page(int page) const;
  QObject* ObjectOnPage(int page, std::string_view name);
  QObject& ObjectOnShow(std::string_view name);
  objects::TKVListBox& ListOnShow(std::string_view name);
  // A sound or video on the page on show.
  QObject& MediaOnShow(std::string_view name);

  PageTable& pages_;
  services::DosPaths& paths_;
  const KeyStateTable& keys_;
  const std::vector<std::string> command_line_;
  script::TerminateRequest& termination_;
  std::atomic<bool>& last_window_flag_;
  PlayerLink& player_;
};

}  // namespace orvessa::app
