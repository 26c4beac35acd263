/*
 * Checks LoadDatabaseDeclarations, which gathers the project's TOVDatabase markers in order. Only
 * when there is at least one does it write the SQLite3 resource to the library path, and only if
 * no file is already there. GetDB then picks a declaration by name.
 */
#include "container/database_declarations.h"

#include <gtest/gtest.h>

#include "../services/temp_folder.h"
#include "container/container_error.h"
#include "container/project_queries.h"

namespace orvessa::container {
namespace {

class DatabaseDeclarationsTest : public ::testing::Test {
 protected:
  std::vector<TOVDatabase> Load(const Project& project) {
    // The Windows path is the one error messages name, while library_ is where the bytes go; the
    // lookup records each resource name asked for.
    return LoadDatabaseDeclarations(
        project, library_, "C:\\windows\\System32\\sqlite3.dll",
        [this](std::string_view name) -> std::optional<std::string_view> {
          lookups_.emplace_back(name);
          if (!resource_) return std::nullopt;
          return std::string_view(*resource_);
        });
  }

  services::TempFolder folder_;
  std::filesystem::path library_ = folder_.path() / "sqlite3.dll";
  // Thirteen bytes with a zero inside, so a write that stopped at the first zero would show.
  std::optional<std::string> resource_ = std::string("library\0bytes", 13);
  std::vector<std::string> lookups_;
};

Project WithMarkers(std::vector<Marker> markers) {
  Project project;
  project.markers = std::move(markers);
  return project;
}

TEST_F(DatabaseDeclarationsTest, TheListKeepsProjectOrderAndGetDBTakesTheFirstMatch) {
  const auto databases =
      Load(WithMarkers({TOVDatabase{"main", "first"}, FontMarker{"a.ttf"},
                        TOVDatabase{"Other", "x"}, TOVDatabase{"MAIN", "second"}}));
  ASSERT_EQ(databases.size(), 3u);
  // Names compare without regard to case and the first match wins, so Main finds first, not
  // second; an empty or unknown name finds nothing.
  const struct {
    const char* name;
    std::optional<std::string> connection;
  } cases[] = {{"Main", "first"},
               {"main", "first"},
               {"other", "x"},
               {"none", std::nullopt},
               {"", std::nullopt}};
  for (const auto& c : cases) {
    const auto found = GetDB(databases, c.name);
    EXPECT_EQ(found ? std::optional(found->connection) : std::nullopt, c.connection) << c.name;
  }
}

TEST_F(DatabaseDeclarationsTest, TheLibraryIsWrittenOnceAndNeverReplaced) {
  const Project project = WithMarkers({TOVDatabase{"a", ""}, TOVDatabase{"b", ""}});
  Load(project);
  EXPECT_EQ(services::ReadFileBytes(library_), *resource_);
  EXPECT_EQ(lookups_, std::vector<std::string>{"SQLite3"});
  // A file already at the library path is kept, and no resource is looked up for it.
  folder_.Write("sqlite3.dll", "the user's own");
  Load(project);  // a second start
  EXPECT_EQ(services::ReadFileBytes(library_), "the user's own");
  EXPECT_EQ(lookups_.size(), 1u);
}

TEST_F(DatabaseDeclarationsTest, WithoutDeclarationsNothingIsWritten) {
  EXPECT_TRUE(Load(WithMarkers({FontMarker{"a.ttf"}})).empty());
  EXPECT_TRUE(lookups_.empty());
  EXPECT_FALSE(std::filesystem::exists(library_));
}

TEST_F(DatabaseDeclarationsTest, FailuresReachTheLoader) {
  const Project project = WithMarkers({TOVDatabase{"a", ""}});
  resource_.reset();
  EXPECT_THROW(
      {
        try {
          Load(project);
        } catch (const ContainerError& error) {
          EXPECT_STREQ(error.what(), "Resource SQLite3 not found");
          throw;
        }
      },
      ContainerError);
  resource_ = "bytes";
  // A folder that does not exist makes the write fail. The message joins the shown Windows path
  // with the system's reason, and no file is left behind.
  library_ = folder_.path() / "missing" / "sqlite3.dll";
  try {
    Load(project);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(
        std::string(error.what()),
        "Cannot create file \"C:\\windows\\System32\\sqlite3.dll\". No such file or directory");
  }
  EXPECT_TRUE(services::FileNamesIn(folder_.path()).empty());
}

}  // namespace
}  // namespace orvessa::container
