#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <exception>
#include <string>

#include "app/commands/page_window_commands.h"
#include "app/page_names.h"
#include "app/page_print.h"
#include "app/page_table.h"
#include "app/tkv_form.h"
#include "script/function_call.h"
#include "script/script_error.h"

namespace orvessa::app {
namespace {

// Commands on the script's own window.
template <void (*apply)(TKVForm&)>
void OnScriptWindow(const PageCommand& command) {
  if (TKVForm* form = command.ScriptWindow()) apply(*form);
}

// Commands on the page named by the first argument; a name no page has leaves nothing to do.
template <void (*apply)(TKVForm&)>
void OnNamedPage(const PageCommand& command) {
  if (TKVForm* form = command.NamedPage()) apply(*form);
}

void Close(TKVForm& form) {
  form.close();
}
void Hide(TKVForm& form) {
  form.hide();
}
void Show(TKVForm& form) {
  form.show();
}
void Maximize(TKVForm& form) {
  form.showMaximized();
}
void Repaint(TKVForm& form) {
  form.repaint();
}
void Center(TKVForm& form) {
  CenterFormByName(PageWindowName(form.PageNumber()));
}

// Leaves the local event loop once the page is hidden or destroyed. A new frame hides the
// window only for a moment, so the visibility is looked at after the event has passed.
class QuitOnHide : public QObject {
 public:
  QuitOnHide(QEventLoop& loop, TKVForm& form) : loop_(loop), form_(&form) {
    form.installEventFilter(this);
    connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!form_ || !form_->isVisible()) loop_.quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QEventLoop& loop_;
  QPointer<TKVForm> form_;
};

void ShowModal(TKVForm& form) {
  // The window system takes a window's modality only as it is shown.
  if (form.isVisible()) throw script::ScriptError("Cannot make a visible window modal");
  QPointer<TKVForm> page(&form);
  QEventLoop loop;
  const QuitOnHide quit_on_hide(loop, form);
  form.setWindowModality(Qt::ApplicationModal);
  form.show();
  if (form.isVisible()) loop.exec();
  if (page) page->setWindowModality(Qt::NonModal);
}

void Print(TKVForm& form) {
  PrintPageImage(form.grab().toImage());
}

// A missing page and whatever else goes wrong are ignored, as the command always did.
void BringPageToFront(const PageCommand& command) {
  try {
    const std::string name = command.arguments.Text(1);
    TKVForm* form = name.empty() ? command.CurrentPage() : command.PageByName(name);
    if (!form) return;
    form->raise();
    form->activateWindow();
  } catch (const std::exception&) {
  }
}

constexpr PageWindowCommand kCommands[] = {
    {6, OnScriptWindow<Close>},     {7, OnScriptWindow<Hide>},     {8, OnScriptWindow<Show>},
    {16, OnScriptWindow<Maximize>}, {24, OnScriptWindow<Repaint>}, {58, BringPageToFront},
    {63, OnNamedPage<Center>},      {97, OnNamedPage<Show>},       {98, OnNamedPage<Hide>},
    {99, OnNamedPage<ShowModal>},   {108, OnNamedPage<Print>},     {115, OnNamedPage<Close>},
};

}  // namespace

std::span<const PageWindowCommand> PageShowCommands() {
  return kCommands;
}

}  // namespace orvessa::app
