#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

class QPrinter;

namespace orvessa::objects {

// Web content in a widget, made by the web module (see web_module.h). Only this header is shared
// with the module, so every member is inline or pure virtual.
class WebView : public QWidget {
 public:
  using QWidget::QWidget;

  enum class NavigationType {
    kLink,
    kTyped,
    kFormSubmitted,
    kBackForward,
    kReload,
    kRedirect,
    kOther
  };
  struct Navigation {
    QUrl url;
    NavigationType type = NavigationType::kOther;
    bool main_frame = true;
    // The pane's document when the navigation was asked for: the one that asked, or the one
    // that holds the frame that did.
    QUrl document;
  };

  virtual void Load(const QUrl& url) = 0;
  virtual void SetHtml(const QString& html, const QUrl& base) = 0;
  virtual void Back() = 0;
  virtual void Forward() = 0;
  virtual void Reload() = 0;
  virtual void Stop() = 0;
  virtual QUrl Url() const = 0;
  virtual QString Title() const = 0;
  // The result reaches `done` later, on the main thread; not at all when the view is gone.
  virtual void RunJavaScript(const QString& code, std::function<void(const QVariant&)> done) = 0;
  // Offline: no request leaves for the network; local files and "kv:" still work.
  virtual void SetOffline(bool offline) = 0;
  // Local documents reach no remote address but by navigating the pane, and their frames and
  // requests read only the local files that `may_read` allows; the pane's own document may be
  // any file. Until called, local documents reach everything.
  virtual void ConfineLocalContent(std::function<bool(const QUrl& file)> may_read) = 0;
  virtual void SetContextMenuEnabled(bool enabled) = 0;
  // Saves whatever the address gives into the file; `done` tells whether it worked.
  virtual void Download(const QUrl& url, const QString& file, std::function<void(bool)> done) = 0;
  // Prints the document; the printer must last until `done` tells whether it worked.
  virtual void Print(QPrinter& printer, std::function<void(bool)> done) = 0;

  // Every navigation, "kv:" ones too, before it starts; false cancels it.
  std::function<bool(const Navigation&)> OnNavigationRequest;
  // The page asks for a new window; false refuses it.
  std::function<bool(const QUrl&)> OnNewWindowRequest;
  std::function<void(int percent)> OnLoadProgress;
  std::function<void(bool ok)> OnLoadFinished;
  std::function<void(const QString&)> OnTitleChanged;
  std::function<void(const QString&)> OnStatusTextChanged;
  // A message the page's scripts write to the console: how pages talk to the player.
  std::function<void(const QString&)> OnConsoleMessage;
};

}  // namespace orvessa::objects
