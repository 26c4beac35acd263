#include "app/dialog_filters.h"

#include <gtest/gtest.h>

#include <string>

namespace orvessa::app {
namespace {

TEST(DialogFiltersTest, WindowsFiltersBecomeQtNameFilters) {
  struct Case {
    std::string filter;
    QStringList expected;
  };
  const Case cases[] = {
      {"", {}},
      {"Text|*.txt", {"Text (*.txt)"}},
      {"Pictures|*.bmp;*.jpg|All|*.*", {"Pictures (*.bmp *.jpg)", "All (*.*)"}},
      // A description may name its patterns itself; Qt reads the last brackets.
      {"Text files (*.txt)|*.txt", {"Text files (*.txt) (*.txt)"}},
      // A description without its patterns, and empty patterns, are left out.
      {"Text|*.txt|Orphan", {"Text (*.txt)"}},
      {"Empty||Text|*.txt", {"Text (*.txt)"}},
      {"\xCA\xD5\xE6\xED\xD1|*.jpg", {QString::fromUtf8("تصوير (*.jpg)")}},
  };
  for (const Case& c : cases) EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter;
}

TEST(DialogFiltersTest, SaveDialogDefaultExtension) {
  struct Case {
    std::string filter;
    std::string expected;
  };
  const Case cases[] = {
      {"Text|*.txt|All|*.*", "txt"},  // between the first and second bar
      {"Text|*.txt", "txt"},          // after the only bar
      {"Text|txt", "txt"},            // no star: taken whole
      {"Web|*.htm|Text|*.txt", "htm"},
      {"", ""},
      {"Text", ""},
      {"All|*.*", ""},           // a wildcard is left: no extension
      {"Text|*.txt;*.log", ""},  // several patterns name no one extension
      {"Odd|*", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultSaveExtension(c.filter), c.expected) << c.filter;
}

}  // namespace
}  // namespace orvessa::app
