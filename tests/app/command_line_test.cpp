/*
 * Tests ParseCommandLine: options before the presentation file set flags and values, everything
 * after the file passes through untouched, and bad combinations throw UsageError.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace orvessa::app {
namespace {

// --screenshot 2=out.png splits at the = into page 2 and file out.png; --exec may repeat and keeps
// its order.
TEST(CommandLine, OptionsThenFileThenThePresentationsOwnArguments) {
  const auto line =
      ParseCommandLine({"--offscreen", "--exec", "#a=1", "--exec", "$b=\"x\"", "--screenshot",
                        "2=out.png", "--quit-after", "300", "show.exe", "--dump", "x"});
  EXPECT_TRUE(line.offscreen);
  EXPECT_FALSE(line.dump);  // after the file it belongs to the presentation
  EXPECT_EQ(line.exec_texts, (std::vector<std::string>{"#a=1", "$b=\"x\""}));
  ASSERT_EQ(line.screenshots.size(), 1u);
  EXPECT_EQ(line.screenshots[0].page, 2);
  EXPECT_EQ(line.screenshots[0].file, "out.png");
  EXPECT_EQ(line.quit_after_ms, 300);
  EXPECT_EQ(line.file, "show.exe");
  EXPECT_EQ(line.presentation_args, (std::vector<std::string>{"--dump", "x"}));
}

TEST(CommandLine, ModesAndTheirFiles) {
  EXPECT_TRUE(ParseCommandLine({"--dump", "a.exe"}).dump);
  EXPECT_EQ(ParseCommandLine({"--extract", "out", "a.exe"}).extract_dir, "out");
  // --empty runs with no file, and --print-vars may go with it; with no arguments at all, file
  // stays unset.
  const auto empty = ParseCommandLine({"--empty", "--print-vars"});
  EXPECT_TRUE(empty.empty && empty.print_vars && !empty.file);
  EXPECT_FALSE(ParseCommandLine({}).file);
  EXPECT_EQ(ParseCommandLine({"--registry-export", "r.reg"}).registry_export, "r.reg");
  const auto import = ParseCommandLine({"--registry-import", "r.reg"});
  EXPECT_EQ(import.registry_import, "r.reg");
  EXPECT_FALSE(import.registry_export || import.file);
}

// --version and --help are honoured even where the rest would be a usage error, as with --dump
// lacking a file or --empty given with a file.
TEST(CommandLine, HelpAndVersionNeedNothingElseAndWinOverMistakes) {
  EXPECT_TRUE(ParseCommandLine({"--version"}).version);
  EXPECT_TRUE(ParseCommandLine({"--version", "--dump"}).version);
  EXPECT_TRUE(ParseCommandLine({"--help", "--empty", "a.exe"}).help);
  // After the file it is the presentation's own argument.
  EXPECT_FALSE(ParseCommandLine({"a.exe", "--version"}).version);
}

TEST(CommandLine, AThumbnailIsAnOffscreenRun) {
  // The value splits at its first =, so 256=/tmp/a=b.png gives size 256 and the file /tmp/a=b.png;
  // the time limit is 5000 ms unless --thumbnail-timeout sets it.
  const auto line = ParseCommandLine({"--thumbnail", "256=/tmp/a=b.png", "show.exe"});
  ASSERT_TRUE(line.thumbnail);
  EXPECT_EQ(line.thumbnail->size, 256);
  EXPECT_EQ(line.thumbnail->file, "/tmp/a=b.png");
  EXPECT_TRUE(line.offscreen);
  EXPECT_EQ(line.thumbnail->time_limit_ms, 5000);
  EXPECT_EQ(ParseCommandLine({"--thumbnail-timeout", "250", "--thumbnail", "9=t.png", "a.exe"})
                .thumbnail->time_limit_ms,
            250);
}

TEST(CommandLine, MistakesAreUsageErrors) {
  // Among these are a mode with no file, an option with no value, a non-numeric or zero number, an
  // empty thumbnail file, --empty with a file, two modes at once and --thumbnail-timeout without
  // --thumbnail.
  const std::vector<std::vector<std::string>> bad = {
      {"--dump"},
      {"--extract", "dir"},
      {"--exec"},
      {"--quit-after", "soon", "a.exe"},
      {"--screenshot", "0=x.png", "a.exe"},
      {"--screenshot", "1", "a.exe"},
      {"--bogus", "a.exe"},
      {"--empty", "a.exe"},
      {"--dump", "--extract", "d", "a.exe"},
      {"--registry-export"},
      {"--registry-export", "r.reg", "a.exe"},
      {"--registry-import", "r.reg", "--empty"},
      {"--registry-export", "a.reg", "--registry-import", "b.reg"},
      {"--thumbnail", "128=t.png"},
      {"--thumbnail", "0=t.png", "a.exe"},
      {"--thumbnail", "128=", "a.exe"},
      {"--thumbnail", "big=t.png", "a.exe"},
      {"--thumbnail-timeout", "100", "a.exe"},
      {"--allow-network", "a.exe"}};
  for (const auto& args : bad) {
    EXPECT_THROW(ParseCommandLine(args), UsageError) << testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace orvessa::app
