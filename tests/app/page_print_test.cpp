#include "app/page_print.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "script/script_error.h"
#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

// Sets ORVESSA_PRINT_TO for one test and takes it away after.
class PrintTo {
 public:
  explicit PrintTo(const std::filesystem::path& file) {
    ::setenv("ORVESSA_PRINT_TO", file.c_str(), 1);
  }
  ~PrintTo() { ::unsetenv("ORVESSA_PRINT_TO"); }
};

// A page image, red on its left half and blue on its right.
QImage HalfAndHalf() {
  QImage image(200, 100, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, 100, 100, Qt::red);
  painter.fillRect(100, 0, 100, 100, Qt::blue);
  return image;
}

// The first sheet of a PDF as a picture, null when it cannot be read.
QImage FirstSheet(const std::filesystem::path& pdf) {
  const std::filesystem::path prefix = pdf.parent_path() / "sheet";
  const std::string command =
      "pdftoppm -r 30 -f 1 -l 1 -singlefile -png '" + pdf.string() + "' '" + prefix.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return QImage(QString::fromStdString(prefix.string() + ".png"));
}

bool Near(QRgb pixel, QColor color) {
  return std::abs(qRed(pixel) - color.red()) < 40 && std::abs(qGreen(pixel) - color.green()) < 40 &&
         std::abs(qBlue(pixel) - color.blue()) < 40;
}

TEST(PagePrintTest, ThePageFillsTheWidthOfTheSheetInThePdf) {
  if (std::system("command -v pdftoppm >/dev/null") != 0) GTEST_SKIP() << "needs pdftoppm";
  services::TempFolder folder;
  const auto pdf = folder.path() / "page.pdf";
  const PrintTo print_to(pdf);
  PrintPageImage(HalfAndHalf());
  const QImage sheet = FirstSheet(pdf);
  ASSERT_FALSE(sheet.isNull());
  ASSERT_GT(sheet.height(), sheet.width());  // a portrait sheet
  // The image keeps its shape: as wide as the printable width, half as high.
  const int width = sheet.width();
  EXPECT_TRUE(Near(sheet.pixel(width / 4, width / 8), Qt::red));
  EXPECT_TRUE(Near(sheet.pixel(3 * width / 4, width / 8), Qt::blue));
  EXPECT_TRUE(Near(sheet.pixel(width / 2, sheet.height() * 3 / 4), Qt::white));
}

TEST(PagePrintTest, APdfThatCannotBeWrittenIsAScriptError) {
  services::TempFolder folder;
  const PrintTo print_to(folder.path() / "no such folder" / "page.pdf");
  EXPECT_THROW(PrintPageImage(HalfAndHalf()), script::ScriptError);
}

TEST(PagePrintTest, WithoutAPrinterPrintingIsAScriptError) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  try {
    PrintPageImage(HalfAndHalf());
    ADD_FAILURE() << "printed without a printer";
  } catch (const script::ScriptError& error) {
    EXPECT_STREQ(error.what(), "There is no default printer currently selected");
  }
}

}  // namespace
}  // namespace orvessa::app
