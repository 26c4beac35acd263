#include "objects/web_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QUrl>
#include <memory>
#include <vector>

#include "objects/web_module.h"
#include "services/temp_folder.h"
#include "support/wait_until.h"

namespace orvessa::objects {
namespace {

using testing_support::WaitUntil;

// The web module is loaded on demand and its views tell the player about navigations
// (also to "kv:", which the player cancels), titles, progress, loading and console messages.
TEST(WebModule, ViewsReportNavigationsTitlesAndConsoleMessages) {
  services::TempFolder folder;
  const auto page = folder.Write(
      "page.html",
      "<html><head><title>First</title></head><body>"
      "<script>console.log('hello player');"
      "setTimeout(function() { location = 'KV:next'; }, 100);"
      "setTimeout(function() { document.title = 'Second'; }, 300);</script></body></html>");
  QWidget window;
  WebView* view = CreateWebView(&window);
  ASSERT_NE(view, nullptr) << "module: " << WebModulePath();
  std::vector<QString> navigations, titles, messages;
  bool finished = false;
  int progress = 0;
  view->OnNavigationRequest = [&](const WebView::Navigation& navigation) {
    navigations.push_back(navigation.url.toString());
    return navigation.url.scheme() != "kv";
  };
  view->OnTitleChanged = [&](const QString& title) { titles.push_back(title); };
  view->OnConsoleMessage = [&](const QString& message) { messages.push_back(message); };
  view->OnLoadFinished = [&](bool ok) { finished = finished || ok; };
  view->OnLoadProgress = [&](int percent) { progress = std::max(progress, percent); };
  view->resize(200, 100);
  window.show();
  view->Load(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  ASSERT_TRUE(WaitUntil([&] { return !titles.empty() && titles.back() == "Second"; }, 20000));
  EXPECT_TRUE(finished);
  EXPECT_EQ(progress, 100);
  ASSERT_EQ(navigations.size(), 2u);
  EXPECT_EQ(navigations[1].toLower(), "kv:next");
  EXPECT_EQ(messages, std::vector<QString>{"hello player"});
  // The cancelled "kv:" navigation left the page where it was.
  EXPECT_TRUE(view->Url().isLocalFile());
}

}  // namespace
}  // namespace orvessa::objects
