#include "services/download.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "services/file_errors.h"
#include "services/replacement_file.h"

namespace orvessa::services {
namespace {

void InitialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  ReplacementFile& file;
  const std::function<bool()>& stop;
  std::optional<std::system_error> write_error;
  bool stopped = false;
};

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(user);
  transfer.stopped = transfer.stop && transfer.stop();
  return transfer.stopped ? 1 : 0;  // non-zero ends the transfer
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  try {
    transfer.file.Write(std::string_view(data, size * count));
  } catch (const std::system_error& error) {
    transfer.write_error = error;
    return 0;  // tells the client to stop
  }
  return size * count;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

}  // namespace

void DownloadToFile(const std::string& address, const std::filesystem::path& file,
                    std::string_view shown_path, const DownloadLimits& limits,
                    const std::function<bool()>& stop) {
  InitialiseOnce();
  std::optional<ReplacementFile> body;
  try {
    body.emplace(file);
  } catch (const std::system_error& error) {
    throw FileOpenError(shown_path, error.code().value());
  }
  Easy easy(curl_easy_init(), curl_easy_cleanup);
  Headers headers(curl_slist_append(nullptr, "Cache-Control: no-cache"), curl_slist_free_all);
  if (!easy || !headers) throw DownloadError("The HTTP client could not be created");
  Transfer transfer{*body, stop, std::nullopt};
  char error_text[CURL_ERROR_SIZE] = {};
  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, limits.max_redirects);
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connect_seconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.low_speed_bytes_per_second);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.low_speed_seconds);
  // Script threads must not be stopped by the signal a name lookup time-out would raise.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  const CURLcode result = curl_easy_perform(handle);
  if (transfer.stopped) throw DownloadError("The download was stopped");
  if (transfer.write_error) throw FileWriteError(shown_path, transfer.write_error->code().value());
  if (result != CURLE_OK) {
    throw DownloadError(error_text[0] != '\0' ? error_text : curl_easy_strerror(result));
  }
  try {
    body->Commit();
  } catch (const std::system_error& error) {
    throw FileWriteError(shown_path, error.code().value());
  }
}

}  // namespace orvessa::services
