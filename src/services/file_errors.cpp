#include "services/file_errors.h"

#include <locale.h>
#include <string.h>

#include <string>

namespace orvessa::services {
namespace {

// The "C" locale keeps the reason ASCII whatever the user's locale, as the message joins
// Windows-1256 texts; strerror_l is also safe on script threads, unlike strerror.
const char* SystemReason(int error_number) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c_locale ? strerror_l(error_number, c_locale) : "Unknown error";
}

std::runtime_error FileError(std::string_view verb, std::string_view shown_path, int error_number) {
  std::string message = "Cannot ";
  message.append(verb);
  message.append(" file \"");
  message.append(shown_path);
  message.append("\". ");
  message.append(SystemReason(error_number));
  return std::runtime_error(message);
}

}  // namespace

std::runtime_error FileOpenError(std::string_view shown_path, int error_number) {
  return FileError("open", shown_path, error_number);
}

std::runtime_error FileReadError(std::string_view shown_path, int error_number) {
  return FileError("read", shown_path, error_number);
}

std::runtime_error FileCreateError(std::string_view shown_path, int error_number) {
  return FileError("create", shown_path, error_number);
}

std::runtime_error FileWriteError(std::string_view shown_path, int error_number) {
  return FileError("write", shown_path, error_number);
}

}  // namespace orvessa::services
