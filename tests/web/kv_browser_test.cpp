/*
 * Drives a real TKVBrowser pane in a 200 by 150 window and checks what reaches its host, whose
 * completions, failures, titles and download results RecordingHost records. The fixture writes
 * pages into a temporary folder and opens them through file URLs. It polls with WaitUntil, since
 * loading, painting and scripts happen asynchronously. Settings are set as fields and then applied
 * with ApplySettings, and the tests check they hold for the loaded document and the one after a
 * reload.
 */
#include "objects/kv_browser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/panes/browser_printing.h"
#include "objects/browser_host.h"
#include "services/debug_log.h"
#include "services/temp_folder.h"
#include "support/wait_until.h"

namespace orvessa::objects {
namespace {

using testing_support::WaitUntil;

void Settle(int ms) {
  WaitUntil([] { return false; }, ms);
}

// Records the notifications; addresses are URLs as they stand.
class RecordingHost : public BrowserHost {
 public:
  QUrl Resolve(std::string_view address) override {
    // Takes the address as a URL as it is, so tests pass complete file: or http: URLs.
    return QUrl(QString::fromUtf8(address.data(), static_cast<int>(address.size())));
  }
  std::filesystem::path HostFile(std::string_view windows_path) override {
    return std::filesystem::path(windows_path);
  }
  bool OwnFile(const QUrl&) override { return true; }
  bool BeforeNavigate(TKVBrowser&, const BrowserNavigation&) override { return false; }
  void PlayerCalled(TKVBrowser&, std::string_view) override {}
  void NavigateComplete(TKVBrowser&) override { ++completed; }
  bool NewWindow(TKVBrowser&) override { return true; }
  void ProgressChanged(TKVBrowser&, int, int) override {}
  void StatusTextChanged(TKVBrowser&, std::string_view) override {}
  void TitleChanged(TKVBrowser&, std::string_view title) override { titles.emplace_back(title); }
  void LoadFailed(TKVBrowser&, std::string_view, std::string_view) override { ++failed; }
  void DownloadEnded(TKVBrowser&, std::string_view, bool ok) override { downloads.push_back(ok); }

  int completed = 0;
  int failed = 0;
  std::vector<std::string> titles;
  std::vector<bool> downloads;
};

class KVBrowserTest : public testing::Test {
 protected:
  KVBrowserTest() {
    window_.resize(200, 150);
    browser_ = new TKVBrowser(&window_);
    browser_->setObjectName("OBJweb");
    browser_->setGeometry(0, 0, 200, 150);
    browser_->Border3D = false;
    browser_->ApplySettings();
    browser_->Host = &host_;
  }

  // Writes html into the temporary folder under name and returns that file as a file: URL string.
  std::string PageUrl(const std::string& name, const std::string& html) {
    return QUrl::fromLocalFile(QString::fromStdString(folder_.Write(name, html).string()))
        .toString()
        .toStdString();
  }

  // Shows the window with the pane on the page and waits for its completion.
  void ShowLoaded(const std::string& html) {
    browser_->OpenWhenShown(PageUrl("page.html", html));
    window_.show();
    // ASSERT in a helper only leaves the helper; the calling test goes on after a timeout.
    ASSERT_TRUE(WaitUntil([&] { return host_.completed == 1; }));
  }

  // The result of a script in the page's own world.
  QString Evaluate(const QString& script) {
    QString result;
    bool done = false;
    // The callback runs later from the engine, so the result comes through the captured flag; on a
    // timeout the empty string is returned.
    browser_->View()->RunJavaScript(script, [&](const QVariant& value) {
      result = value.toString();
      done = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return done; }));
    return result;
  }

  // Members die in reverse order: window_ first, taking its child pane with it, then host_ and the
  // folder, so the pane never outlives its host or its page files.
  services::TempFolder folder_;
  RecordingHost host_;
  QWidget window_;
  TKVBrowser* browser_;
};

TEST_F(KVBrowserTest, TheEngineStartsOnlyWhenThePaneIsShownWithAnAddress) {
  // An empty address starts no engine, even on a shown window.
  browser_->OpenWhenShown("");
  window_.show();
  Settle(200);
  EXPECT_EQ(browser_->View(), nullptr) << "nothing to show";

  window_.hide();
  browser_->OpenWhenShown(PageUrl("page.html", "<title>T</title>"));
  Settle(200);
  EXPECT_EQ(browser_->View(), nullptr) << "a page that is not on show";
  browser_->ReloadQuietly();
  EXPECT_EQ(browser_->View(), nullptr) << "a reload without a document";

  window_.show();
  EXPECT_TRUE(WaitUntil([&] { return host_.completed == 1; }));
  EXPECT_NE(browser_->View(), nullptr);
}

TEST_F(KVBrowserTest, AGrabShowsTheLoadedPage) {
  ShowLoaded("<html><body style='margin:0;background:#00ff00'></body></html>");
  // The engine's frames reach a grab only a while after the load.
  Settle(1500);
  const QImage image = window_.grab().toImage();
  // The centre of the pane, well inside the page body, whose background is pure green.
  const QRgb middle = image.pixel(100, 75);
  EXPECT_EQ(qRed(middle), 0);
  EXPECT_EQ(qGreen(middle), 255);
  EXPECT_EQ(qBlue(middle), 0);
}

TEST_F(KVBrowserTest, OfflineNoRequestLeavesThePane) {
  // Each pass builds its own pane, host and server, so the two settings share no connection or
  // counter.
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    TKVBrowser browser(&window_);
    RecordingHost host;
    browser.Host = &host;
    browser.Offline = offline;
    browser.ApplySettings();
    window_.show();
    // A local page reaches the network in no pane: the pane itself goes there.
    browser.Navigate("http://127.0.0.1:" + std::to_string(server.serverPort()) + "/page.html");
    // Stops at whichever comes first, a failure or a connection; the settle below gives a late
    // connection time to arrive before the check.
    ASSERT_TRUE(WaitUntil([&] { return host.failed == 1 || server.hasPendingConnections(); }));
    Settle(300);
    EXPECT_EQ(server.hasPendingConnections(), !offline);
  }
}

TEST_F(KVBrowserTest, TextSelectionOffHoldsForTheDocumentAndTheNextOnes) {
  ShowLoaded("<html><body>text</body></html>");
  const QString style = "getComputedStyle(document.body).userSelect";
  EXPECT_NE(Evaluate(style), "none");
  browser_->TextSelection = false;
  browser_->ApplySettings();
  // Nested wait: each poll runs a script and waits for it, allowing up to 3 seconds for the
  // setting to reach the page.
  EXPECT_TRUE(WaitUntil([&] { return Evaluate(style) == "none"; }, 3000));
  browser_->Reload();
  // A second completion means the reloaded document; the setting must still hold there.
  ASSERT_TRUE(WaitUntil([&] { return host_.completed == 2; }));
  EXPECT_EQ(Evaluate(style), "none");
  browser_->TextSelection = true;
  browser_->ApplySettings();
  EXPECT_TRUE(WaitUntil([&] { return Evaluate(style) != "none"; }, 3000));
}

// A scroll bar takes its width from the page's client area.
TEST_F(KVBrowserTest, ScrollBarsOffLeaveTheWholeWidthToTheDocument) {
  ShowLoaded("<body style='margin:0'><div style='height:3000px'>tall</div></body>");
  // innerWidth counts the scroll bar and clientWidth does not, so the difference is the bar's
  // width, 0 without one.
  const QString taken = "String(innerWidth-document.documentElement.clientWidth)";
  EXPECT_NE(Evaluate(taken), "0") << "a tall page has its scroll bar";
  browser_->ScrollBars = false;
  browser_->ApplySettings();
  EXPECT_TRUE(WaitUntil([&] { return Evaluate(taken) == "0"; }, 3000));
  browser_->Reload();
  ASSERT_TRUE(WaitUntil([&] { return host_.completed == 2; }));
  EXPECT_EQ(Evaluate(taken), "0") << "and in the next document";
}

TEST_F(KVBrowserTest, AQuietReloadReloadsWithoutTheCompletionNotification) {
  // The count lives in sessionStorage, which survives reloads, so the titles go load1, load2 and
  // so on.
  ShowLoaded(
      "<script>var n=+(sessionStorage.n||0)+1;sessionStorage.n=n;document.title='load'+n;"
      "</script>");
  browser_->ReloadQuietly();
  EXPECT_TRUE(WaitUntil([&] { return !host_.titles.empty() && host_.titles.back() == "load2"; }));
  // Time for a late completion notification to arrive before the count is checked.
  Settle(300);
  EXPECT_EQ(host_.completed, 1);
  browser_->Reload();
  EXPECT_TRUE(WaitUntil([&] { return host_.completed == 2; }));
}

TEST_F(KVBrowserTest, ADownloadReplacesTheTargetFile) {
  const std::string source = PageUrl("source.txt", "downloaded bytes");
  // The target already holds a longer text, so an exact match shows it was replaced, not
  // overwritten in place.
  const auto target = folder_.Write("saved/target.txt", "an older and longer text");
  browser_->Download(source, target.string());
  ASSERT_TRUE(WaitUntil([&] { return !host_.downloads.empty(); }));
  EXPECT_TRUE(host_.downloads.front());
  QFile saved(QString::fromStdString(target.string()));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(), "downloaded bytes");
}

TEST_F(KVBrowserTest, OffscreenThePrintDialogsCountAsCancelled) {
  ShowLoaded("<p>page</p>");
  services::EnableDebugChannels("script");
  // The three messages must appear in call order, and nothing else may reach stderr.
  testing::internal::CaptureStderr();
  app::PrintBrowserPage(*browser_);
  app::PreviewBrowserPage(*browser_);
  app::SetUpBrowserPage(*browser_);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "[script] print dialog of browser OBJweb answered as cancelled\n"
            "[script] print preview of browser OBJweb answered as cancelled\n"
            "[script] page setup of browser OBJweb answered as cancelled\n");
}

}  // namespace
}  // namespace orvessa::objects
