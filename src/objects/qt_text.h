#pragma once

#include <QString>
#include <string_view>

namespace orvessa::objects {

// The project's Windows-1256 bytes as a Qt string, for widgets.
QString FromCp1256(std::string_view cp1256);

}  // namespace orvessa::objects
