#include <QWidget>

#include "app/commands/general_commands.h"
#include "app/main_thread_call.h"
#include "app/page_table.h"

// Minimising and restoring the application: every page window at once, as the legacy
// application object did with its windows.
namespace orvessa::app {
namespace {

template <class Change>
void ForEachShownPage(const GeneralCommand& command, Change change) {
  OnMainThread([&] {
    for (const auto& form : command.context.pages.Forms()) {
      if (form->isVisible()) change(*form);
    }
  });
}

// 17
void MinimizeApplication(const GeneralCommand& command) {
  ForEachShownPage(command, [](QWidget& page) {
    page.setWindowState(page.windowState() | Qt::WindowMinimized);
  });
}

// 18: a page that was maximised before comes back maximised.
void RestoreApplication(const GeneralCommand& command) {
  ForEachShownPage(command, [](QWidget& page) {
    page.setWindowState(page.windowState() & ~Qt::WindowMinimized);
  });
}

constexpr GeneralCommandRow kRows[] = {
    {17, MinimizeApplication},
    {18, RestoreApplication},
};

}  // namespace

std::span<const GeneralCommandRow> WindowStateCommands() {
  return kRows;
}

}  // namespace orvessa::app
