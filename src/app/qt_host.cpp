/*
 * Implements the script host on Qt. Calls that touch widgets, the screen, the cursor position, the
 * clipboard or the current page run through OnMainThread and return its result. Key state, the
 * page count, page names and name lookups are read directly. Strings cross between the scripts'
 * Windows-1256 bytes and Qt's UTF-8. PlayerLink supplies dialogs, error handling and shutdown.
 * QtHost holds references to the page table, paths, key table and termination flag.
 */
#include "app/qt_host.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/key_state.h"
#include "app/main_thread_call.h"
#include "app/page_change.h"
#include "app/page_table.h"
#include "script/script_error.h"
#include "services/codepage.h"

namespace orvessa::app {
namespace {

script::HostSize SizeOf(const QSize& size) {
  return {size.width(), size.height()};
}
script::HostPoint PointOf(const QPoint& point) {
  return {point.x(), point.y()};
}

// A missing primary screen becomes a ScriptError for the calling script.
const QScreen& PrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) throw script::ScriptError("No screen is available");
  return *screen;
}

}  // namespace

void PlayerLink::ApplyCursor(QWidget& widget, int code) {
  widget.setCursor(CursorForCode(code));
}

QtHost::QtHost(PageTable& pages, services::DosPaths& paths, const KeyStateTable& keys,
               std::vector<std::string> command_line, script::TerminateRequest& termination,
               std::atomic<bool>& last_window_flag, PlayerLink& player)
    : pages_(pages),
      paths_(paths),
      keys_(keys),
      command_line_(std::move(command_line)),
      termination_(termination),
      last_window_flag_(last_window_flag),
      player_(player) {}

void QtHost::ShowWarning(std::string_view text) {
  OnMainThread(
      [this, text] { player_.ShowWarning(QString::fromStdString(services::Cp1256ToUtf8(text))); });
}

// The style passes through unchanged, and the box's answer returns as an int.
int QtHost::ShowMessageBox(std::string_view text, std::string_view caption, int style) {
  return OnMainThread([this, text, caption, style] {
    return static_cast<int>(
        player_.AskMessageBox(QString::fromStdString(services::Cp1256ToUtf8(text)),
                              QString::fromStdString(services::Cp1256ToUtf8(caption)), style));
  });
}

// The table is made at load and never changes after, so any thread reads it as it is.
std::optional<script::UserFunction> QtHost::FindUserFunction(int number) {
  const std::vector<script::UserFunction>& functions = player_.UserFunctions();
  // Numbers are 1-based: 1 is the first function, and 0, negatives or numbers past the end give
  // nullopt.
  if (number < 1 || number > static_cast<int>(functions.size())) return std::nullopt;
  return functions[static_cast<std::size_t>(number) - 1];
}

// On a script thread the quit ends the presentation at once, without the close scripts.
void QtHost::QuitPlayer() {
  // On the main thread the main window is closed; from any other thread only a shutdown is
  // requested.
  if (IsMainThread()) {
    player_.CloseMainWindow();
  } else {
    player_.RequestShutdown();
  }
}

void QtHost::HandleError(std::string_view message) {
  OnMainThread([&] { player_.HandleError(message); });
}

void QtHost::RunOnMainThread(const std::function<void()>& run) {
  OnMainThread(run);
}

script::HostPoint QtHost::MouseScreenPos() {
  return OnMainThread([] { return PointOf(QCursor::pos()); });
}

// Key state is read without going to the main thread.
bool QtHost::IsKeyDown(int virtual_key) {
  return keys_.IsDown(virtual_key);
}
int QtHost::KeyState(int virtual_key) {
  return keys_.State(virtual_key);
}

script::HostSize QtHost::ScreenSize() {
  return OnMainThread([] { return SizeOf(PrimaryScreen().geometry().size()); });
}

script::HostSize QtHost::WorkAreaSize() {
  return OnMainThread([] { return SizeOf(PrimaryScreen().availableGeometry().size()); });
}

std::string QtHost::ClipboardText() {
  // The clipboard's UTF-8 text is converted to Windows-1256 for the script.
  return OnMainThread(
      [] { return services::Utf8ToCp1256(QGuiApplication::clipboard()->text().toStdString()); });
}

void QtHost::SetClipboardText(std::string_view text) {
  OnMainThread([text] {
    QGuiApplication::clipboard()->setText(QString::fromStdString(services::Cp1256ToUtf8(text)));
  });
}

int QtHost::CurrentPageNumber() {
  return OnMainThread([this] { return pages_.CurrentPageNumber(); });
}

// Read directly from the page table, unlike the current page number and page showing, which go
// through the main thread.
int QtHost::PageCount() {
  return pages_.PageCount();
}
std::string QtHost::PageName(int page) {
  return pages_.PageName(page);
}
int QtHost::FindPageByName(std::string_view name) {
  return pages_.FindPageByName(name);
}
void QtHost::ShowPageByName(std::string_view name) {
  OnMainThread([this, name] { app::ShowPageByName(pages_, name); });
}

// An unknown page number throws a ScriptError naming it, e.g. "Page 7 not found". It is called
// inside the main-thread lambdas below.
QWidget& QtHost::Page(int page) const {
  TKVForm* form = pages_.GetFormByNum(page);
  if (!form) throw script::ScriptError("Page " + std::to_string(page) + " not found");
  return *form;
}

script::HostSize QtHost::PageClientSize(int page) {
  return OnMainThread([this, page] { return SizeOf(Page(page).size()); });
}

script::HostPoint QtHost::PagePosition(int page) {
  return OnMainThread([this, page] { return PointOf(Page(page).pos()); });
}

script::HostPoint QtHost::MousePagePos(int page) {
  // The cursor's global position is mapped into the page widget's coordinates.
  return OnMainThread([this, page] { return PointOf(Page(page).mapFromGlobal(QCursor::pos())); });
}

}  // namespace orvessa::app
