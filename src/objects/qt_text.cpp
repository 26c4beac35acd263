/*
 * Converts Windows-1256 bytes to a QString by way of UTF-8.
 */
#include "objects/qt_text.h"

#include "services/codepage.h"

namespace orvessa::objects {

QString FromCp1256(std::string_view cp1256) {
  return QString::fromStdString(services::Cp1256ToUtf8(cp1256));
}

}  // namespace orvessa::objects
