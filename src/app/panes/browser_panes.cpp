/*
 * Serves as the host that every browser pane calls back into. BindPage and BindObject point the
 * browser objects among a page's direct children at this host. Address questions go through
 * DosPaths. Notifications write their data to system variables and then run the pane's script for
 * that event, and the cancellable ones read "_cancel" back afterwards. Load failures and downloads
 * only write debug lines.
 */
#include "app/panes/browser_panes.h"

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "app/panes/browser_address.h"
#include "objects/kv_browser.h"
#include "script/values.h"
#include "services/codepage.h"
#include "services/debug_log.h"
#include "services/dos_paths.h"
#include "services/path_within.h"

namespace orvessa::app {
namespace {

using objects::TKVBrowser;

std::string Named(const TKVBrowser& browser) {
  return browser.objectName().toStdString();
}

std::string Utf8(std::string_view cp1256) {
  return services::Cp1256ToUtf8(cp1256);
}

}  // namespace

BrowserPanes::BrowserPanes(const services::DosPaths& paths, script::Variables& values,
                           std::function<void(std::string_view script)> run_script)
    : paths_(paths), values_(values), run_script_(std::move(run_script)) {}

void BrowserPanes::BindPage(QWidget& page) {
  // Only the page's direct children are visited.
  for (QObject* child : page.children()) BindObject(*child);
}

void BrowserPanes::BindObject(QObject& object) {
  // Any other object type fails the cast and is left alone.
  if (auto* browser = dynamic_cast<TKVBrowser*>(&object)) browser->Host = this;
}

QUrl BrowserPanes::Resolve(std::string_view address) {
  try {
    return BrowserAddressUrl(paths_, address);
  } catch (const services::DosPathError& error) {
    services::DebugLine(services::DebugChannel::kScript,
                        std::string("browser address: ") + error.what());
    return QUrl("about:blank");
  }
}

std::filesystem::path BrowserPanes::HostFile(std::string_view windows_path) {
  return paths_.ToHost(windows_path);
}

// Compared without links, so that a link in the presentation's folder leads nowhere else.
bool BrowserPanes::OwnFile(const QUrl& file) {
  if (!file.isLocalFile()) return false;
  std::error_code error;
  // weakly_canonical resolves links and dot segments in the part of the path that exists, so the
  // file itself need not exist.
  const std::filesystem::path path =
      std::filesystem::weakly_canonical(file.toLocalFile().toStdString(), error);
  // A path that cannot be resolved counts as foreign.
  if (error) return false;
  const std::optional<std::filesystem::path> drive_d = paths_.Drives().Root('D');
  // The presentation's own folders are the temp folder and, when drive D is mapped, its root.
  std::vector<std::filesystem::path> folders{HostFile(paths_.TempFolder())};
  if (drive_d) folders.push_back(*drive_d);
  for (const std::filesystem::path& folder : folders) {
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
    // A folder that fails to resolve is skipped; the next call resets the error code.
    if (!error && services::RelativeWithin(path, root)) return true;
  }
  return false;
}

bool BrowserPanes::RunCancellable(std::string_view script) {
  // "_cancel" is cleared first, so a true left by an earlier script cannot cancel this one.
  values_.SetBoolVar("_cancel", false);
  run_script_(script);
  return values_.GetBoolVar("_cancel");
}

bool BrowserPanes::BeforeNavigate(TKVBrowser& browser,
                                  const objects::BrowserNavigation& navigation) {
  // All five navigation fields are set before the script runs, so the script reads them as its
  // variables.
  values_.SetStringVar("_url", navigation.url);
  values_.SetStringVar("_flags", navigation.flags);
  values_.SetStringVar("_targetframe", navigation.target_frame);
  values_.SetStringVar("_postdata", navigation.post_data);
  values_.SetStringVar("_headers", navigation.headers);
  return RunCancellable(browser.Scripts.before_navigate);
}

void BrowserPanes::PlayerCalled(TKVBrowser& browser, std::string_view rest) {
  // The rest of the player call reaches the script through "_kv".
  values_.SetStringVar("_kv", rest);
  run_script_(browser.Scripts.player_called);
}

void BrowserPanes::NavigateComplete(TKVBrowser& browser) {
  run_script_(browser.Scripts.navigate_complete);
}

bool BrowserPanes::NewWindow(TKVBrowser& browser) {
  // No variables are set here; whatever the script leaves in "_cancel" is the whole answer.
  return RunCancellable(browser.Scripts.new_window);
}

void BrowserPanes::ProgressChanged(TKVBrowser& browser, int progress, int maximum) {
  values_.SetNumberVar("_progress", progress);
  values_.SetNumberVar("_progressmax", maximum);
  run_script_(browser.Scripts.progress_changed);
}

void BrowserPanes::StatusTextChanged(TKVBrowser& browser, std::string_view text) {
  values_.SetStringVar("_status", text);
  run_script_(browser.Scripts.status_text_changed);
}

void BrowserPanes::TitleChanged(TKVBrowser& browser, std::string_view title) {
  values_.SetStringVar("_title", title);
  run_script_(browser.Scripts.title_changed);
}

void BrowserPanes::LoadFailed(TKVBrowser& browser, std::string_view url, std::string_view error) {
  // Failures are only logged, with the address and error converted to UTF-8; no script runs.
  services::DebugLine(
      services::DebugChannel::kLoader,
      "browser " + Named(browser) + " could not open " + Utf8(url) + ": " + Utf8(error));
}

void BrowserPanes::DownloadEnded(TKVBrowser& browser, std::string_view url, bool ok) {
  services::DebugLine(
      services::DebugChannel::kScript,
      "browser " + Named(browser) + (ok ? " downloaded " : " could not download ") + Utf8(url));
}

}  // namespace orvessa::app
