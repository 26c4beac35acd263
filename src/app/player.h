#pragma once

#include <QObject>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/hint_tracker.h"
#include "app/key_state.h"
#include "app/key_state_filter.h"
#include "app/media/mci_commands.h"
#include "app/media/media_playback.h"
#include "app/message_boxes.h"
#include "app/object_events.h"
#include "app/page_table.h"
#include "app/page_wheel_filter.h"
#include "app/panes/browser_panes.h"
#include "app/panes/flash_panes.h"
#include "app/panes/plugin_panes.h"
#include "app/presentation_opening.h"
#include "app/project_cursors.h"
#include "app/project_hints.h"
#include "app/qt_host.h"
#include "app/screen_capture_block.h"
#include "app/script_runner.h"
#include "app/shortcut_dispatch.h"
#include "app/shutdown.h"
#include "app/startup_paths.h"
#include "app/tkv_form.h"
#include "container/presentation_file.h"
#include "objects/page_builder.h"
#include "objects/web_module.h"
#include "script/runtime.h"
#include "script/terminate_request.h"
#include "services/dos_paths.h"

namespace orvessa::app {

class TKVLoad;

struct PlayerOptions {
  std::filesystem::path file;          // the presentation
  std::vector<std::string> arguments;  // its own command-line arguments, UTF-8
  bool offscreen = false;
  std::filesystem::path drive_d;  // empty: the presentation's folder
  bool drive_d_cdrom = false;
  // Pages built from the records and nothing more: no script, sound, plug-in, web or Flash
  // engine, database library (thumbnails of presentations nobody asked to play).
  bool records_only = false;
};

// The running presentation: the main window's start-up, the page windows and their events, the
// script host and the shutdown. Lives on the main thread while a QApplication exists.
class Player final : public PageWindowEvents, public objects::BuildServices, public PlayerLink {
 public:
  // `opening`, when valid, is the presentation being opened on a thread meanwhile.
  Player(PlayerOptions options, MessageBoxes& boxes,
         std::future<container::PresentationFile> opening = {});
  ~Player() override;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // `FormCreate`: reads the presentation and builds every page, replaying the project in record
  // order. False, after its message, when the presentation cannot be played, or when the run
  // was asked to end meanwhile; whatever the loading had changed on the machine is then put back.
  bool Load();
  // Brings on screen the pages that start visible, then page 1.
  void ShowPages();
  // Called once, right after page 1's first show script.
  void SetFirstShownHook(std::function<void()> hook) { first_shown_hook_ = std::move(hook); }
  // `TerminateApp`, then the event loop ends with `exit_code`. Only the first call counts.
  void Shutdown(int exit_code);
  // From any thread, even while the main thread is busy in a script: scripts stop at their next
  // line and pauses wake at once; Shutdown(0) follows on the main thread as soon as it is free.
  void RequestShutdown() override;  // also the PlayerLink's
  // The code of the first Shutdown.
  int ExitCode() const { return exit_code_; }

  script::Runtime& Runtime() { return runtime_; }
  PageTable& Pages() { return pages_; }
  ScriptRunner& Scripts() { return runner_; }
  // Closing the only visible page then ends the presentation.
  void SetLastWindowFlag(bool on) { last_window_flag_ = on; }

  // PageWindowEvents
  void PageShown(TKVForm& form) override;
  void PageShowTick(TKVForm& form) override;
  void PageResized(TKVForm& form) override;
  bool PageClosing(TKVForm& form) override;
  void PageHidden(TKVForm& form) override;
  void PageWheel(TKVForm& form, bool up) override;
  void PageMinimizedChanged(TKVForm& form, bool minimized) override;
  // The application hint changed.
  void HintChanged(const std::string& hint);

  // objects::BuildServices
  std::optional<std::string_view> Resource(std::string_view name) override;
  std::filesystem::path TempFolder() override;
  QCursor CursorForCode(int code) override;
  void ApplyCursor(QWidget& widget, int code) override;
  void ShowWarning(const QString& text) override;  // also the PlayerLink's
  bool RecordsOnly() override { return options_.records_only; }

  // PlayerLink
  script::BoxAnswer AskMessageBox(const QString& text, const QString& caption, int style) override;
  const std::vector<script::UserFunction>& UserFunctions() override { return user_functions_; }
  void CloseMainWindow() override;
  void HandleError(std::string_view message) override { runner_.HandleException(message); }
  // Asked only when a Flash object is built: finding out loads the web module.
  bool FlashAvailable() override;
  void Terminate() override { build_terminated_ = true; }
  std::string ParsePathDirect(std::string_view path) override;
  QWidget* MainWindow() override { return pages_.GetFormByNum(1); }
  MediaPlayback* Media() override { return &media_; }

 private:
  void MakeRunFolder();
  void ReadProject(TKVLoad* splash);  // null: no splash shown
  void ApplyHeader(const container::Application& application);
  void SelectStartupDisplayMode(const container::Application& application);
  void RegisterFonts(const std::vector<container::Marker>& markers);
  void ExtractEmbedAndLoadCursors(TKVLoad* splash);
  void LoadCursors(const std::vector<std::string>& cursor_files);
  void BuildPage(int page_number, const container::Page& page);
  void FinishPages();
  QImage GetBG(int page_number);
  // The bitmap-mask transition's picture, from its path as it stands.
  QImage TransitionMask(const container::Page& page) const;
  int CursorCodeShown(int code) const;
  bool MainWindowEditFocused() const;
  // A user function started by its shortcut: in line on the main window, or on its script thread.
  void StartUserFunction(const script::UserFunction& function);

  const PlayerOptions options_;
  MessageBoxes& boxes_;
  std::string title_;  // UTF-8: the caption of the warnings
  services::DosPaths paths_;
  StartupPaths folders_;
  KeyStateTable keys_;
  KeyStateFilter key_filter_;
  HintTracker hint_tracker_;
  ProjectHints hints_;
  PageWheelFilter wheel_filter_;
  ScreenCaptureBlock capture_block_;
  script::TerminateRequest terminate_;
  std::atomic<bool> last_window_flag_ = false;
  PageTable pages_;
  QtHost host_;
  script::Runtime runtime_;
  ScriptRunner runner_;
  ObjectEvents object_events_;
  MediaPlayback media_;
  PluginPanes plugins_;
  FlashPanes flash_;
  BrowserPanes browsers_;
  RunChanges changes_;
  ProjectCursors cursors_;
  std::future<container::PresentationFile> presentation_opening_;
  std::optional<container::PresentationFile> presentation_;
  std::function<void()> first_shown_hook_;
  std::vector<script::UserFunction> user_functions_;
  std::vector<container::TOVDatabase> databases_;  // for GetDB
  ShortcutDispatch shortcuts_;
  MciCommands mci_;
  int main_cursor_code_ = 0;
  std::mt19937 random_{std::random_device{}()};  // the random page transitions
  bool build_terminated_ = false;
  bool loaded_ = false;
  bool shutting_down_ = false;
  int exit_code_ = 0;
};

}  // namespace orvessa::app
