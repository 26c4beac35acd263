/*
 * Checks printing a page with command 108. With ORVESSA_PRINT_TO naming a file, the page goes into
 * a PDF, which pdftoppm renders to a PNG for pixel checks; without it, the script gets the
 * no-printer error.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

using PagePrintTest = PlayerTest;

TEST_F(PagePrintTest, PrintingAPageIntoAPdfShowsItsColour) {
  if (std::system("command -v pdftoppm >/dev/null") != 0) GTEST_SKIP() << "needs pdftoppm";
  const auto file = Pack(ProjectJson({PageJson("Main", 200, 100, "336699")}));
  const auto pdf = folder_.path() / "printed.pdf";
  ::setenv("ORVESSA_PRINT_TO", pdf.c_str(), 1);
  const ProcessResult run = Play(file, {"--exec", "108(\"Main\")"});
  ::unsetenv("ORVESSA_PRINT_TO");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto sheet = folder_.path() / "sheet";
  // At 30 dots per inch the sheet stays small, and -singlefile makes pdftoppm write sheet.png with
  // no page number added to the name.
  const std::string command =
      "pdftoppm -r 30 -singlefile -png '" + pdf.string() + "' '" + sheet.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const QImage picture(QString::fromStdString(sheet.string() + ".png"));
  ASSERT_FALSE(picture.isNull());
  // The page fills the sheet's width, half as high.
  EXPECT_TRUE(NearColor(picture.pixel(picture.width() / 2, picture.width() / 4),
                        QColor(0x33, 0x66, 0x99), 24));
  // Five pixels above the bottom lies below the half-height page, on the sheet's white.
  EXPECT_TRUE(NearColor(picture.pixel(picture.width() / 2, picture.height() - 5), Qt::white, 24));
}

TEST_F(PagePrintTest, WithoutAPrinterTheScriptGetsTheError) {
  const auto file = Pack(ProjectJson({PageJson("Main", 200, 100)}));
  const ProcessResult run = Play(file, {"--exec", "108(\"Main\")"});
  // A run that succeeds means a real printer took the page, so the error cannot be checked on this
  // machine.
  if (run.exit_code == 0) GTEST_SKIP() << "this machine has a printer";
  EXPECT_NE(run.err.find("There is no default printer currently selected"), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace orvessa::integration
