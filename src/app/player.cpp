/*
 * Runs a presentation on the main thread. The constructor builds the drive table, the script host
 * and runtime, and the media, plug-in, Flash and browser services, then registers the script
 * commands and installs the application-wide event filters. Page windows report shows, resizes,
 * closes, wheel turns and minimizing through the PageWindowEvents overrides, each of which runs
 * the page's matching script through the runner. Shutdown acts only once, guarded by
 * shutting_down_. RequestShutdown may come from any thread and hands the work to the main thread.
 */
#include "app/player.h"

#include <QApplication>

#include "app/commands/general_commands.h"
#include "app/commands/page_window_commands.h"
#include "app/main_thread_call.h"
#include "app/object_binding.h"
#include "app/panes/flash_runtime_files.h"
#include "objects/page_object.h"
#include "services/codepage.h"
#include "services/debug_log.h"
#include "services/drives.h"

namespace orvessa::app {
namespace {

// weakly_canonical resolves the existing part of the path. If it fails, a plain absolute path is
// used.
std::filesystem::path AbsoluteFile(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::weakly_canonical(file, error);
  return error ? std::filesystem::absolute(file) : absolute;
}

services::DriveTable DrivesFor(const PlayerOptions& options) {
  services::DriveTableConfig config;
  // With no folder given, drive D: is the presentation's own folder: "/p/show.exe" gives "/p".
  config.presentation_folder = options.drive_d.empty() ? AbsoluteFile(options.file).parent_path()
                                                       : AbsoluteFile(options.drive_d);
  config.presentation_on_cdrom = options.drive_d_cdrom;
  return services::DriveTable(config);
}

// Argument 0 is the presentation file as scripts see it, then the presentation's own arguments.
std::vector<std::string> ScriptCommandLine(const services::DosPaths& paths,
                                           const PlayerOptions& options) {
  std::vector<std::string> line;
  try {
    // ToWindows throws when the file lies on no mapped drive. The fallback then names it on D: by
    // its file name alone.
    line.push_back(paths.ToWindows(AbsoluteFile(options.file)));
  } catch (const std::exception&) {
    line.push_back("D:\\" + services::Utf8ToCp1256(options.file.filename().string()));
  }
  for (const std::string& argument : options.arguments) {
    line.push_back(services::Utf8ToCp1256(argument));
  }
  return line;
}

}  // namespace

// Members are built in declaration order, not list order. host_ relies on pages_, paths_, keys_,
// terminate_ and last_window_flag_, all declared before it. The lambdas only reach runner_ when
// called later.
Player::Player(PlayerOptions options, MessageBoxes& boxes,
               std::future<container::PresentationFile> opening)
    : options_(std::move(options)),
      boxes_(boxes),
      title_(options_.file.stem().string()),
      paths_(DrivesFor(options_)),
      key_filter_(keys_),
      hint_tracker_([this](const std::string& hint) { HintChanged(hint); }),
      wheel_filter_([this](QWidget& window, bool up) {
        // Only page windows run a wheel script.
        if (auto* form = dynamic_cast<TKVForm*>(&window)) PageWheel(*form, up);
      }),
      host_(pages_, paths_, keys_, ScriptCommandLine(paths_, options_), terminate_,
            last_window_flag_, *this),
      runtime_(host_),
      runner_(runtime_, boxes_),
      // Object scripts run for the main window, whichever page holds the object.
      object_events_(runtime_.values, keys_,
                     [this](std::string_view script) { runner_.Run(1, script); }),
      media_(paths_, runtime_.values,
             {[this](std::string_view script) { runner_.Run(1, script); },
              [this](std::string_view message) { runner_.HandleException(message); }}),
      plugins_(paths_, std::filesystem::absolute(options_.file).parent_path(),
               [this] { return terminate_.Requested(); }),
      flash_(FindFlashRuntime(), paths_, runtime_.values,
             [this](std::string_view script) { runner_.Run(1, script); }),
      browsers_(paths_, runtime_.values,
                [this](std::string_view script) { runner_.Run(1, script); }),
      shortcuts_(
          user_functions_, [this] { return MainWindowEditFocused(); },
          [this](const script::UserFunction& function) { StartUserFunction(function); }),
      mci_(paths_, folders_) {
  presentation_opening_ = std::move(opening);
  // Cleared again first thing in the destructor.
  SetHandOverTermination(&terminate_);
  RegisterPageWindowCommands(runtime_.commands, PageWindowCommandContext{pages_, paths_, *this});
  mci_.Register(runtime_.commands);
  RegisterGeneralCommands(
      runtime_.commands,
      {pages_, paths_, *this, *this, changes_.project_fonts, changes_.embedded_files,
       ObjectBinders{object_events_, media_, flash_, browsers_}, options_.offscreen});
  // Qt gives application filters the event newest first, so shortcuts_ sees an event before
  // capture_block_, wheel_filter_ and the others.
  QApplication::instance()->installEventFilter(&key_filter_);
  QApplication::instance()->installEventFilter(&hint_tracker_);
  QApplication::instance()->installEventFilter(&hints_);
  QApplication::instance()->installEventFilter(&wheel_filter_);
  QApplication::instance()->installEventFilter(&capture_block_);
  QApplication::instance()->installEventFilter(&shortcuts_);
  // The presentation decides when it ends, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  // Stopping the runner at once means no script of a records-only run ever executes.
  if (options_.records_only) runner_.Stop();
}

Player::~Player() {
  SetHandOverTermination(nullptr);
  // The windows go before the records and resources they show.
  pages_.DestroyAll();
}

void Player::Shutdown(int exit_code) {
  // Later calls, such as windows closing during TerminateApp, return here.
  if (shutting_down_) return;
  shutting_down_ = true;
  exit_code_ = exit_code;
  // Order of teardown: script threads are told to stop, the runner stops, MCI devices close and
  // the run's changes are undone, and only then does the event loop exit.
  terminate_.Request();
  runner_.Stop();
  mci_.CloseAll();
  TerminateApp(pages_, media_, changes_);
  QCoreApplication::exit(exit_code);
}

void Player::RequestShutdown() {
  terminate_.Request();
  // While loading, the loader itself stops at the request and shuts down; a warning of the
  // loading that nobody answers must not hold it up.
  PostToMainThread([this] {
    // Before loading ends, the loader sees terminate_ itself. Only a pending message box needs
    // releasing.
    if (loaded_) {
      Shutdown(0);
    } else {
      boxes_.StopWaiting();
    }
  });
}

void Player::PageShown(TKVForm& form) {
  // A random transition is chosen afresh on every show.
  if (form.Transition().random) form.ChooseTransition(objects::RandomPageTransition(random_));
  pages_.CurrentPageNumber();
  pages_.Tracker().NoteShown(form.PageNumber());
}

void Player::PageShowTick(TKVForm& form) {
  runner_.Run(form.PageNumber(), form.Scripts().ShowScript);
  if (!options_.records_only) {
    try {
      media_.RestartPageSounds(form);
    } catch (const std::exception& error) {
      runner_.HandleException(error.what());
    }
    if (form.PageNumber() == 1) media_.PrepareBackEndSoon();
  }
  // The hook is moved out and cleared before it runs, so it runs once even if it causes another
  // show of page 1.
  if (form.PageNumber() == 1 && first_shown_hook_) {
    auto hook = std::move(first_shown_hook_);
    first_shown_hook_ = nullptr;
    hook();
  }
}

void Player::PageResized(TKVForm& form) {
  runner_.RunQuietly(form.PageNumber(), form.Scripts().ResizeScript);
}

bool Player::PageClosing(TKVForm& form) {
  // During shutdown windows close without asking their close script.
  if (shutting_down_) return true;
  const int page = form.PageNumber();
  const bool close = FormClose(form.PageCloseState(), runtime_.values,
                               [&] { runner_.Run(page, form.Scripts().CloseScript); });
  if (!close) return false;
  // A closing main window is a normal end of the presentation: exit code 0.
  if (page == 1 || (last_window_flag_ && pages_.VisibleWindowCount() == 1)) Shutdown(0);
  return true;
}

void Player::PageHidden(TKVForm& form) {
  if (shutting_down_) return;
  FormHide(form.PageCloseState(), runtime_.values,
           [&] { runner_.Run(form.PageNumber(), form.Scripts().CloseScript); });
}

void Player::PageWheel(TKVForm& form, bool up) {
  // `_dir` is set before the script, so the wheel script can read it.
  runtime_.values.SetStringVar("_dir", up ? "UP" : "DOWN");
  runner_.Run(form.PageNumber(), form.Scripts().WheelScript);
}

void Player::PageMinimizedChanged(TKVForm& form, bool minimized) {
  // Only the main window has minimize and restore scripts, and none runs before the presentation
  // is read.
  if (form.PageNumber() != 1 || !presentation_) return;
  const container::Application& application = presentation_->project.application;
  runner_.Run(1, minimized ? application.MinimizeScript : application.RestoreScript);
}

void Player::HintChanged(const std::string& hint) {
  if (!presentation_) return;
  runtime_.values.SetStringVar("_hint", hint);
  runner_.Run(1, presentation_->project.application.HintScript);
}

std::optional<std::string_view> Player::Resource(std::string_view name) {
  if (!presentation_) return std::nullopt;
  return presentation_->resources.FindRcData(name);
}

std::filesystem::path Player::TempFolder() {
  return paths_.ToHost(paths_.TempFolder());
}

// With main cursor code 5, code 0 shows 5, and code 3 stays 3.
int Player::CursorCodeShown(int code) const {
  // The default cursor of every page and object is the main window's.
  return code == 0 ? main_cursor_code_ : code;
}

QCursor Player::CursorForCode(int code) {
  return cursors_.GetCursorByNum(CursorCodeShown(code));
}

void Player::ApplyCursor(QWidget& widget, int code) {
  cursors_.Apply(widget, CursorCodeShown(code));
}

void Player::ShowWarning(const QString& text) {
  boxes_.Show(MessageIcon::kWarning, title_, text.toStdString());
}

script::BoxAnswer Player::AskMessageBox(const QString& text, const QString& caption, int style) {
  return boxes_.Ask(caption.toStdString(), text.toStdString(), style);
}

bool Player::MainWindowEditFocused() const {
  const TKVForm* main = pages_.GetFormByNum(1);
  const QWidget* focused = main ? main->focusWidget() : nullptr;
  // Lets the shortcut dispatch tell when the main window's edit box has the keyboard.
  return focused && objects::IsKind(*focused, objects::ObjectKind::kEdit);
}

void Player::StartUserFunction(const script::UserFunction& function) {
  if (runner_.Stopped()) return;
  // Thread 0 runs in line for page 1. Any other number starts the body on that script thread.
  if (function.thread != 0) {
    runtime_.threads.Start(function.thread, function.body);
  } else {
    runner_.Run(1, function.body);
  }
}

bool Player::FlashAvailable() {
  // Built from the records alone, a Flash pane is an empty frame: the engine is not asked.
  if (options_.records_only) return true;
  // Flash needs both its runtime and web views.
  return flash_.Available() && objects::WebViewsAvailable();
}

void Player::CloseMainWindow() {
  // Every window goes out of sight first, then closing the main window ends the presentation.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  // Closing page 1 goes through PageClosing, so the close script can still refuse. If it allows,
  // Shutdown(0) follows.
  if (TKVForm* main = pages_.GetFormByNum(1)) main->close();
}

std::string Player::ParsePathDirect(std::string_view path) {
  return app::ParsePathDirect(path, folders_);
}

}  // namespace orvessa::app
