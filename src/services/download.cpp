/*
 * Downloads an address into a file through libcurl functions that are looked up at run time.
 * LoadCurl resolves the symbols and runs the global init once per process. DownloadToFile opens a
 * ReplacementFile beside the target and sets up an easy handle. Its write and progress callbacks
 * share a Transfer record on the stack. After the transfer, the outcome is decided in a fixed
 * order: a stop, then a write error, then a client error, then Commit. Only Commit touches the
 * target file.
 */
#include "services/download.h"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <system_error>

#include "services/file_errors.h"
#include "services/replacement_file.h"
#include "services/runtime_library.h"

namespace orvessa::services {
namespace {

// Few presentations download: libcurl (and the many libraries it needs) is opened on the first
// download.
struct Curl {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) setopt = nullptr;
  decltype(&curl_easy_perform) perform = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_strerror) strerror = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  // Empty when every symbol was found; otherwise each call of LoadCurl throws with this text, and
  // the load is never tried again.
  std::string error;
};

const Curl& LoadCurl() {
  static const Curl curl = [] {
    RuntimeLibrary library("libcurl.so.4");
    Curl loaded;
    library.Find("curl_global_init", loaded.global_init);
    library.Find("curl_easy_init", loaded.easy_init);
    library.Find("curl_easy_setopt", loaded.setopt);
    library.Find("curl_easy_perform", loaded.perform);
    library.Find("curl_easy_cleanup", loaded.easy_cleanup);
    library.Find("curl_easy_strerror", loaded.strerror);
    library.Find("curl_slist_append", loaded.slist_append);
    library.Find("curl_slist_free_all", loaded.slist_free_all);
    loaded.error = library.Error();
    // The global init runs once, inside the static initialisation, before any easy handle exists.
    if (loaded.error.empty()) loaded.global_init(CURL_GLOBAL_DEFAULT);
    return loaded;
  }();
  if (!curl.error.empty())
    throw DownloadError("The HTTP client could not be loaded: " + curl.error);
  return curl;
}

// Holds references to objects owned by DownloadToFile, so it must not outlive that call.
struct Transfer {
  ReplacementFile& file;
  const std::function<bool()>& stop;
  std::optional<std::system_error> write_error;
  bool stopped = false;
};

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(user);
  // An empty stop function never stops the transfer. The stopped flag records the decision, so the
  // caller can tell a stop from other aborts.
  transfer.stopped = transfer.stop && transfer.stop();
  return transfer.stopped ? 1 : 0;  // non-zero ends the transfer
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  try {
    transfer.file.Write(std::string_view(data, size * count));
  } catch (const std::system_error& error) {
    transfer.write_error = error;
    // Returning fewer bytes than were given makes the client abort the transfer; the system_error
    // is kept to name the failure later.
    return 0;  // tells the client to stop
  }
  return size * count;
}

using Easy = std::unique_ptr<CURL, decltype(Curl::easy_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(Curl::slist_free_all)>;

}  // namespace

void DownloadToFile(const std::string& address, const std::filesystem::path& file,
                    std::string_view shown_path, const DownloadLimits& limits,
                    const std::function<bool()>& stop) {
  const Curl& curl = LoadCurl();
  std::optional<ReplacementFile> body;
  try {
    // The body file is created before any network work, so a missing folder becomes a file-open
    // error without connecting.
    body.emplace(file);
  } catch (const std::system_error& error) {
    throw FileOpenError(shown_path, error.code().value());
  }
  Easy easy(curl.easy_init(), curl.easy_cleanup);
  // Both the handle and the header list are freed by their deleters on every exit.
  Headers headers(curl.slist_append(nullptr, "Cache-Control: no-cache"), curl.slist_free_all);
  if (!easy || !headers) throw DownloadError("The HTTP client could not be created");
  Transfer transfer{*body, stop, std::nullopt};
  // Zeroed, so an error buffer that stays empty falls back to curl_easy_strerror.
  char error_text[CURL_ERROR_SIZE] = {};
  CURL* handle = easy.get();
  curl.setopt(handle, CURLOPT_URL, address.c_str());
  curl.setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl.setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl.setopt(handle, CURLOPT_MAXREDIRS, limits.max_redirects);
  // Only HTTP and HTTPS are allowed, for the first request and for every redirect.
  curl.setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // An HTTP status of 400 or above fails the transfer instead of saving the error page as the
  // body.
  curl.setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl.setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connect_seconds);
  // With the defaults, the transfer is abandoned when it stays below 1 byte per second for 60
  // seconds.
  curl.setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.low_speed_bytes_per_second);
  curl.setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.low_speed_seconds);
  // Script threads must not be stopped by the signal a name lookup time-out would raise.
  curl.setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl.setopt(handle, CURLOPT_ERRORBUFFER, error_text);
  curl.setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
  curl.setopt(handle, CURLOPT_WRITEDATA, &transfer);
  // The transfer-info callback is only called while NOPROGRESS is 0.
  curl.setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl.setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
  curl.setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  const CURLcode result = curl.perform(handle);
  // A stop and a write error both make perform fail too, so they are checked before the result to
  // report the true cause.
  if (transfer.stopped) throw DownloadError("The download was stopped");
  if (transfer.write_error) throw FileWriteError(shown_path, transfer.write_error->code().value());
  if (result != CURLE_OK) {
    throw DownloadError(error_text[0] != '\0' ? error_text : curl.strerror(result));
  }
  try {
    // Only here is the target replaced; every earlier throw leaves it as it was.
    body->Commit();
  } catch (const std::system_error& error) {
    throw FileWriteError(shown_path, error.code().value());
  }
}

}  // namespace orvessa::services
