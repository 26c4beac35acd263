#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/terminate_request.h"

namespace orvessa::services {
class DosPaths;
}

namespace orvessa::script {

class ObjectOperation;

struct HostPoint {
  int x = 0;
  int y = 0;
};

struct HostSize {
  int width = 0;
  int height = 0;
};

struct UserFunction {
  int thread = 0;  // 0: runs on its caller's thread; n: on a script thread in slot n
  std::string body;
  std::string shortcut;  // three modifier digits and a key name
};

// Everything the script engine asks of the world outside it. The Qt player implements it;
// tests and the command line use HeadlessHost. Objects are named without their "OBJ" prefix
// and live on the page on show. A lookup that fails throws ScriptError with the platform's
// message; the evaluators turn that into their own failure text.
class Host {
 public:
  virtual ~Host() = default;

  // Mouse, keyboard and screen.
  virtual HostPoint MouseScreenPos() = 0;
  virtual bool IsKeyDown(int virtual_key) = 0;
  virtual int KeyState(int virtual_key) = 0;  // signed 16-bit: negative while down, bit 0 toggled
  virtual HostSize ScreenSize() = 0;
  virtual HostSize WorkAreaSize() = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;

  // Pages: numbered from 1; the page on show is CurrentPageNumber().
  virtual int CurrentPageNumber() = 0;
  virtual int PageCount() = 0;
  virtual std::string PageName(int page) = 0;
  virtual int FindPageByName(std::string_view name) = 0;  // -1 when none
  virtual HostSize PageClientSize(int page) = 0;
  virtual HostPoint PagePosition(int page) = 0;
  virtual HostPoint MousePagePos(int page) = 0;
  // Page changes: the main window's last-window flag goes on, then every page of that name in
  // turn takes the place of the page on show.
  virtual void SetLastWindowFlag() = 0;
  virtual void ShowPageByName(std::string_view name) = 0;

  // Objects on the page on show.
  virtual bool ObjectVisible(std::string_view name) = 0;
  virtual int MediaVolume(std::string_view name) = 0;
  virtual int MediaState(std::string_view name) = 0;  // PlayStateCode
  virtual int ListItemCount(std::string_view name) = 0;
  virtual int ListSelectedIndex(std::string_view name) = 0;  // from 0, -1 when none
  virtual bool ListItemSelected(std::string_view name, int index_from_1) = 0;
  virtual std::string ListItemText(std::string_view name, int index_from_1) = 0;
  virtual std::vector<int> ListSelectedIndexes(std::string_view name) = 0;  // from 1, ascending
  virtual std::string FlashVariable(std::string_view name, std::string_view variable) = 0;

  // Object commands, on the object named "OBJ" + name on any page. The operation runs on the
  // main thread whichever thread asks; its errors propagate.
  virtual bool ObjectExists(int page, std::string_view name) = 0;
  virtual void DoObjAction(int page, std::string_view name, const ObjectOperation& operation) = 0;

  // Dialogs, for the script's window. The message box takes the platform's style flags and
  // gives the number of the button pressed.
  virtual void ShowWarning(std::string_view text) = 0;
  virtual int ShowMessageBox(std::string_view text, std::string_view caption, int style) = 0;

  // The project's user function n, counted from 1; nothing when there is none.
  virtual std::optional<UserFunction> FindUserFunction(int number) = 0;
  // Ends the presentation as closing the main window does; on a script thread, without the
  // close scripts.
  virtual void QuitPlayer() = 0;
  // The application-wide error handling, for errors no script catches (a file sender's).
  virtual void HandleError(std::string_view message) = 0;
  // Runs `run` on the main thread while the caller waits; its errors propagate. A host without
  // a main thread runs one at a time on the caller's.
  virtual void RunOnMainThread(const std::function<void()>& run) = 0;

  // The process: argument 0 is the program's own path in Windows form.
  virtual std::vector<std::string> CommandLine() = 0;
  // The application's wish to end: the engine stops at its next line and a pause wakes up.
  virtual TerminateRequest& Termination() = 0;
  bool Terminating() { return Termination().Requested(); }
  virtual services::DosPaths& Paths() = 0;
};

}  // namespace orvessa::script
