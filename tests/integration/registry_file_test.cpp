/*
 * Checks the player's registry export and import against presentation scripts: what a play writes
 * must appear in --registry-export output in .reg format, values imported with --registry-import
 * must be what a later play reads, and a file without the .reg header must make the import fail
 * with exit code 1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

using RegistryFileTest = PlayerTest;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What a presentation writes can be exported, and what a user imports a presentation reads.
TEST_F(RegistryFileTest, ExportShowsWhatScriptsWroteAndScriptsReadWhatWasImported) {
  const auto file = Pack(ProjectJson({PageJson("Main", 200, 100)}));
  // The script writes Player and Level under Software\Show, which the export below looks for.
  const ProcessResult wrote =
      Play(file, {"--exec", "50(\"Software\\Show\",1)\n53(\"Player\",\"Sara\")\n54(\"Level\",7)"});
  ASSERT_EQ(wrote.exit_code, 0) << wrote.err;

  const auto exported = folder_.path() / "out.reg";
  // Run without a presentation, the player only exports. It still sees the earlier play's values,
  // so stored values outlive a run.
  const ProcessResult export_run = RunPlayer({"--registry-export", exported.string()});
  ASSERT_EQ(export_run.exit_code, 0) << export_run.err;
  const std::string text = ReadText(exported);
  EXPECT_TRUE(text.starts_with("Windows Registry Editor Version 5.00\r\n")) << text;
  // Level comes before Player although it was written second. Lines end in CRLF, and 7 appears as
  // dword:00000007.
  EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Show]\r\n\"Level\"=dword:00000007\r\n"
                      "\"Player\"=\"Sara\"\r\n"),
            std::string::npos)
      << text;

  const auto seed = folder_.path() / "seed.reg";
  // The seed holds only Level, set to 9. Player still reads back afterwards, so the import adds to
  // the stored values instead of replacing them.
  std::ofstream(seed, std::ios::binary) << "Windows Registry Editor Version 5.00\r\n\r\n"
                                           "[HKEY_CURRENT_USER\\Software\\Show]\r\n"
                                           "\"Level\"=dword:00000009\r\n";
  const ProcessResult import_run = RunPlayer({"--registry-import", seed.string()});
  ASSERT_EQ(import_run.exit_code, 0) << import_run.err;
  const ProcessResult read =
      Play(file, {"--exec", "50(\"Software\\Show\")\n#level=@62%(\"Level\")\n$who=29(\"Player\")",
                  "--print-vars"});
  ASSERT_EQ(read.exit_code, 0) << read.err;
  const auto vars = PrintedVariables(read.out);
  EXPECT_EQ(vars.at("#level"), "9");
  EXPECT_EQ(vars.at("$who"), "Sara");

  std::ofstream(seed, std::ios::binary) << "not a registry file\n";
  const ProcessResult bad = RunPlayer({"--registry-import", seed.string()});
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_NE(bad.err.find("Line 1 of the .reg file: not a .reg file header"), std::string::npos)
      << bad.err;
}

}  // namespace
}  // namespace orvessa::integration
