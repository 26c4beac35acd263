#pragma once

#include "container/project.h"

namespace orvessa::container {

// A project with every object kind, every marker kind (before the first page and inside pages),
// every header and page field set to a value of its own (texts with Windows-1256 letters,
// scripts of several lines, negative coordinates), an unknown object kind with ignored fields,
// an image whose width held no number and a page without objects.
Project MakeFixtureProject();

}  // namespace orvessa::container
