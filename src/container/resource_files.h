#pragma once

#include <string_view>
#include <vector>

#include "container/project.h"

namespace orvessa::container {

// The file each raw-data resource of a presentation is extracted to, named so that a person
// recognises it: an embedded file by its own name, a picture by its number and format, a page
// background by its page. "PDATA" is the project itself and gets no file. Every file name is
// one plain component (Windows-1256, like every text of the project), unique in the folder, never "project.json".
std::vector<ResourceRef> NameResourceFiles(const Project& project,
                                           const std::vector<std::string>& rcdata_names,
                                           const std::vector<std::string_view>& rcdata_bytes);

// ".jpg", ".png", ".bmp", ".gif", ".ico" from the first bytes of a picture; ".bin" otherwise.
std::string_view PictureExtension(std::string_view bytes);

inline constexpr std::string_view kProjectJsonName = "project.json";

}  // namespace orvessa::container
