#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "container/project.h"

namespace orvessa::container {

// The file each raw-data resource of a presentation is extracted to, named so that a person
// recognises it: an embedded file by its own name, a picture by its number and format, a page
// background by its page. "PDATA" is the project itself and gets no file. Every file name is
// one plain component (Windows-1256, like every text of the project) without control
// characters, at most 255 bytes in UTF-8 (a longer one is shortened, keeping its extension),
// unique in the folder, never "project.json".
std::vector<ResourceRef> NameResourceFiles(const Project& project,
                                           const std::vector<std::string>& rcdata_names,
                                           const std::vector<std::string_view>& rcdata_bytes);

// A name for the file of `ref` made of its resource name and, when it is made of ASCII letters
// and digits, the extension of `ref.file`: for a folder that refuses the recognisable name.
// Never one of `taken`.
std::string PlainResourceFileName(const ResourceRef& ref, const std::set<std::string>& taken);

// ".jpg", ".png", ".bmp", ".gif", ".ico" from the first bytes of a picture; ".bin" otherwise.
std::string_view PictureExtension(std::string_view bytes);

inline constexpr std::string_view kProjectJsonName = "project.json";

}  // namespace orvessa::container
