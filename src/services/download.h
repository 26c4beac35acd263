#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvessa::services {

class DownloadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How long a download may take to start and how slowly it may go before it is given up;
// docs/settings-and-downloads.md gives the reasons for the defaults.
struct DownloadLimits {
  long connect_seconds = 30;
  long low_speed_bytes_per_second = 1;
  long low_speed_seconds = 60;
  long max_redirects = 10;
};

// Fetches the address with an HTTP GET (HTTP or HTTPS, redirects followed, the system's
// certificates) into the file, blocking the calling thread. The body goes into a file beside the
// target and replaces it only when complete: on failure the old file is untouched and nothing
// partial remains. A file that cannot be created there (a missing folder) throws the file-open
// error naming `shown_path`; a failed transfer throws DownloadError with the HTTP client's
// text. `stop` is asked now and then (about once a second while nothing arrives); when it says
// true the download ends as failed, as when the presentation ends during it.
void DownloadToFile(const std::string& address, const std::filesystem::path& file,
                    std::string_view shown_path, const DownloadLimits& limits = {},
                    const std::function<bool()>& stop = {});

}  // namespace orvessa::services
