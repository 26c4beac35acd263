#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "container/project.h"

// The legacy loader's global lists, derived from the markers in record order (those before the
// first page, then each page's). The legacy lists count from 1; entry n here is element n - 1.
namespace orvessa::container {

std::vector<const Marker*> MarkersInRecordOrder(const Project& project);

std::vector<std::string> EmbeddedFileList(const Project& project);
std::vector<std::string> FontFileList(const Project& project);
std::vector<std::string> CursorFileList(const Project& project);
std::vector<TOVDatabase> DatabaseList(const Project& project);
std::vector<TFunc> UserFunctionList(const Project& project);

// One priority code (6 - digit) per thread slot; a later "THRD" marker overwrites the slots
// from the first one on and leaves longer earlier ones in place.
std::vector<int> ThreadPriorityCodes(const Project& project);

// The first declaration whose name matches without regard to case.
std::optional<TOVDatabase> GetDB(const std::vector<TOVDatabase>& databases, std::string_view name);

// The hint as the object shows it: escapes resolved, except on list boxes, which show it as
// stored. Empty for kinds without a hint.
std::string ShownHint(const Object& object);

// The two flags of header field 4; a flag beyond the stored bytes is off.
bool SelectsDisplayMode(const Application& application);
bool QuitsWithoutDisplayMode(const Application& application);

}  // namespace orvessa::container
