#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "container/project.h"

namespace orvessa::container {

// The raw-data resource of that name in the presentation file; nothing when there is none.
using ResourceLookup = std::function<std::optional<std::string_view>(std::string_view name)>;

// The project's database declarations in project order. Each makes sure that the database
// library, the presentation's "SQLite3" resource, is at `library_file`: written when missing,
// never replaced. A missing resource throws ContainerError "Resource SQLite3 not
// found"; a library that cannot be written throws the file-create error. The player issues no
// database statements itself: the list is there for GetDB.
std::vector<TOVDatabase> LoadDatabaseDeclarations(const Project& project,
                                                  const std::filesystem::path& library_file,
                                                  std::string_view shown_library_file,
                                                  const ResourceLookup& resource);

}  // namespace orvessa::container
