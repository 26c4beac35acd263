#pragma once

#include <stdexcept>
#include <string_view>

namespace orvessa::services {

// 'Cannot open file "<shown_path>". <reason>', shown_path being the script's own path text.
std::runtime_error FileOpenError(std::string_view shown_path, int error_number);

// 'Cannot read file "<shown_path>". <reason>'.
std::runtime_error FileReadError(std::string_view shown_path, int error_number);

// 'Cannot create file "<shown_path>". <reason>'.
std::runtime_error FileCreateError(std::string_view shown_path, int error_number);

// 'Cannot write file "<shown_path>". <reason>'.
std::runtime_error FileWriteError(std::string_view shown_path, int error_number);

}  // namespace orvessa::services
