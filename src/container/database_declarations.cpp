/*
 * Collects the project's database markers in order and, while any exist, makes sure the
 * presentation's SQLite3 resource is on disk at the library path.
 */
#include "container/database_declarations.h"

#include <system_error>

#include "container/container_error.h"
#include "services/file_errors.h"
#include "services/replacement_file.h"

namespace orvessa::container {
namespace {

void PlaceLibrary(const std::filesystem::path& file, std::string_view shown,
                  const ResourceLookup& resource) {
  std::error_code error;
  // An existing file is kept as it is; an error while checking counts as absent, so a write is
  // attempted.
  if (std::filesystem::exists(file, error)) return;
  const std::optional<std::string_view> bytes = resource("SQLite3");
  if (!bytes) throw ContainerError("Resource SQLite3 not found");
  try {
    services::ReplacementFile library(file);
    library.Write(*bytes);
    library.Commit();
  } catch (const std::system_error& failure) {
    throw services::FileCreateError(shown, failure.code().value());
  }
}

}  // namespace

std::vector<TOVDatabase> LoadDatabaseDeclarations(const Project& project,
                                                  const std::filesystem::path& library_file,
                                                  std::string_view shown_library_file,
                                                  const ResourceLookup& resource) {
  std::vector<TOVDatabase> databases;
  for (const Marker& marker : project.markers) {
    const auto* database = std::get_if<TOVDatabase>(&marker);
    if (!database) continue;
    // Runs only for a declaration, so a project without one never looks up the resource; after the
    // first write, later calls find the file and return.
    PlaceLibrary(library_file, shown_library_file, resource);
    databases.push_back(*database);
  }
  return databases;
}

}  // namespace orvessa::container
