#include "app/panes/browser_address.h"

#include <gtest/gtest.h>

#include "script/test_drives.h"
#include "services/windows_path.h"

namespace orvessa::app {
namespace {

TEST(BrowserAddressUrl, AddressesWithASchemeStayAndPathsOpenTheirFiles) {
  script::TestDrives drives;
  drives.WriteOnD("pages/start page.html", "<p>start</p>");
  // The presentation's folder as a URL, with its closing "/".
  const QString folder = QString::fromStdString(drives.paths().ToHost("D:\\").string());
  const std::string d = QUrl::fromLocalFile(folder + "/").toString().toStdString();
  struct Case {
    const char* address;
    std::string url;
  } cases[] = {
      {"http://example.com/a?b=1", "http://example.com/a?b=1"},
      {"KV:next", "kv:next"},
      {"about:blank", "about:blank"},
      // A one-letter scheme is a drive; letter case follows the files on the disk.
      {"D:\\PAGES\\Start Page.html", d + "pages/start page.html"},
      {"pages\\start page.html", d + "pages/start page.html"},
      {"[no macro]x.html", d + "[no macro]x.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(BrowserAddressUrl(drives.paths(), c.address).toString().toStdString(), c.url);
  }
}

TEST(BrowserAddressUrl, AnEmptyAddressNamesNoFile) {
  script::TestDrives drives;
  EXPECT_THROW(BrowserAddressUrl(drives.paths(), ""), services::DosPathError);
}

}  // namespace
}  // namespace orvessa::app
