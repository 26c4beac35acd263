#include "app/commands/general_commands.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <filesystem>

#include "app/general_command_fixture.h"
#include "script/command_table.h"

namespace orvessa::app {
namespace {

// Every general command that the player builds has its run.
TEST_F(GeneralCommandsTest, RegistersEveryRow) {
  for (int number : {17, 18, 21, 26, 27, 28, 29, 30, 36, 37, 40, 42, 43, 44, 106, 107}) {
    EXPECT_TRUE(scripts_.runtime.commands.HasHostRun(number)) << number;
  }
  EXPECT_THROW(RegisterGeneralCommands(scripts_.runtime.commands, context_), std::logic_error);
}

// Minimising and restoring act on every page on show; a maximised page comes back maximised.
TEST_F(GeneralCommandsTest, MinimisesAndRestoresThePagesOnShow) {
  records_.emplace_back().name = "Big";
  records_.emplace_back().name = "Hidden";
  TKVForm& big = pages_.Add(std::make_unique<TKVForm>(2, events_));
  TKVForm& hidden = pages_.Add(std::make_unique<TKVForm>(3, events_));
  big.showMaximized();
  Run("17");
  EXPECT_TRUE(Page().windowState().testFlag(Qt::WindowMinimized));
  EXPECT_TRUE(big.windowState().testFlag(Qt::WindowMinimized));
  EXPECT_FALSE(hidden.windowState().testFlag(Qt::WindowMinimized));
  Run("18");
  EXPECT_EQ(Page().windowState(), Qt::WindowNoState);
  EXPECT_EQ(big.windowState(), Qt::WindowMaximized);
  EXPECT_FALSE(hidden.isVisible());
}

// The fonts of the run: installed from a Windows path, removed by the same path in any case.
TEST_F(GeneralCommandsTest, InstallsAndUninstallsFontFilesForTheRun) {
  const std::filesystem::path tahoma =
      std::filesystem::path(objects::kWineFontFolder) / "tahoma.ttf";
  if (!std::filesystem::exists(tahoma)) GTEST_SKIP() << "no " << tahoma;
  ASSERT_FALSE(QFontDatabase::families().contains("Tahoma")) << "added before the test";
  std::filesystem::create_directories(Host("C:\\Fonts"));
  std::filesystem::copy_file(tahoma, Host("C:\\Fonts") / "Tahoma.TTF");
  Run(R"(36("C:\Fonts\Tahoma.TTF"))");
  EXPECT_TRUE(QFontDatabase::families().contains("Tahoma"));
  Run(R"(37("C:\FONTS\TAHOMA.TTF"))");
  EXPECT_FALSE(QFontDatabase::families().contains("Tahoma"));
}

// As the system's own calls did, font commands report nothing for what they cannot use.
TEST_F(GeneralCommandsTest, FontFilesThatCannotBeUsedReportNothing) {
  MakeFile("C:\\text.ttf", "no font");
  for (const char* line : {R"(36("C:\text.ttf"))", R"(36("C:\missing.ttf"))",
                           R"(36("Q:\no drive.ttf"))", R"(37("C:\text.ttf"))",
                           R"(37("Q:\no drive.ttf"))"}) {
    EXPECT_EQ(Failure(line), "") << line;
  }
}

TEST_F(GeneralCommandsTest, FontsOfTheRunGoAtShutdown) {
  const std::filesystem::path tahoma =
      std::filesystem::path(objects::kWineFontFolder) / "tahoma.ttf";
  if (!std::filesystem::exists(tahoma)) GTEST_SKIP() << "no " << tahoma;
  MakeFile("C:\\f.ttf");
  std::filesystem::copy_file(tahoma, Host("C:\\f.ttf"),
                             std::filesystem::copy_options::overwrite_existing);
  Run(R"(36("C:\f.ttf"))");
  ASSERT_TRUE(QFontDatabase::families().contains("Tahoma"));
  fonts_.RemoveAll();
  EXPECT_FALSE(QFontDatabase::families().contains("Tahoma"));
}

}  // namespace
}  // namespace orvessa::app
