#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

using DatabaseLibraryTest = PlayerTest;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A project that declares databases places the library it carries in the system folder once.
TEST_F(DatabaseLibraryTest, DeclarationsPlaceTheLibraryOnce) {
  Json project = ProjectJson({PageJson("Main", 200, 100)});
  project["markers"] = Json::array({Json{{"tag", "DBAS"}, {"name", "main"}, {"connection", "a"}},
                                    Json{{"tag", "DBAS"}, {"name", "more"}, {"connection", "b"}}});
  project["resources"] = Json::array({Json{{"name", "SQLite3"}, {"file", "sqlite3.dll"}}});
  const auto file = Pack(project, {{"sqlite3.dll", "library bytes"}});
  const auto library = drive_c() / "windows" / "System32" / "sqlite3.dll";

  const ProcessResult first = Play(file);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  EXPECT_EQ(ReadText(library), "library bytes");
  std::ofstream(library, std::ios::binary) << "a newer library";
  const ProcessResult second = Play(file);
  ASSERT_EQ(second.exit_code, 0) << second.err;
  EXPECT_EQ(ReadText(library), "a newer library");

  // Without the resource the library cannot be placed, and the presentation does not load.
  std::filesystem::remove(library);
  project["resources"] = Json::array();
  const ProcessResult without = Play(Pack(project));
  EXPECT_EQ(without.exit_code, 1);
  EXPECT_NE(without.err.find("Resource SQLite3 not found"), std::string::npos) << without.err;
}

}  // namespace
}  // namespace orvessa::integration
