#pragma once

#include <QCursor>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "container/project.h"

class QWidget;

namespace orvessa::objects {

// What building a page's objects needs from the player around it.
class BuildServices {
 public:
  virtual ~BuildServices() = default;

  // A raw-data resource of the presentation file ("IDATA3"), or nothing.
  virtual std::optional<std::string_view> Resource(std::string_view name) = 0;
  // Host path of the system's temporary folder that scripts see (pictures go to "IDATA" + ext).
  virtual std::filesystem::path TempFolder() = 0;
  // The cursor of an authored cursor code.
  virtual QCursor CursorForCode(int code) = 0;
  // Gives the widget the cursor of a code; an animated cursor keeps moving on it.
  virtual void ApplyCursor(QWidget& widget, int code);
  // The player's warning box; the program goes on.
  virtual void ShowWarning(const QString& text) = 0;
  // Whether Flash movies can be shown; without, a Flash object is skipped or ends the program.
  virtual bool FlashAvailable() = 0;
  // Ends the program after the Flash warning: the caller stops building.
  virtual void Terminate() = 0;
  // The path with its macros expanded. Without an override paths stay as written.
  virtual std::string ParsePathDirect(std::string_view path) { return std::string(path); }
  // The main window (page 1), which holds the browsers' placement timer "NAV". Without an
  // override, the page being built holds it.
  virtual QWidget* MainWindow() { return nullptr; }
  // Whether the pages are built from the records alone, to be looked at (a thumbnail): panes then
  // stay empty frames, with no page to open.
  virtual bool RecordsOnly() { return false; }
};

// Builds every object of `page` on `window` (the page window numbered `page_number`) in record
// order: each one named "OBJ" + its name, with its companions, switches, properties and event
// scripts, a later object over an earlier one (drawn objects stay under windowed controls).
void BuildPageObjects(QWidget& window, int page_number, const container::Project& project,
                      const container::Page& page, BuildServices& services);

}  // namespace orvessa::objects
