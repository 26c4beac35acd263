#pragma once

#include <string>
#include <vector>

#include "container/project.h"
#include "container/scramble.h"

namespace orvessa::container {

// The stored fields of a project, in the order and numbering that RecordDispatcher reads back
// into the same Project: magic, header, markers, then per page its marker, page fields, objects
// with their ignored fields, and last the page's own markers (the first of which must be
// "EMBD", the only marker that can follow an object). Throws ContainerError, naming the page
// and object, for a project that could not be read back the same.
std::vector<std::string> EncodeProject(const Project& project, ScrambleKey key);

}  // namespace orvessa::container
