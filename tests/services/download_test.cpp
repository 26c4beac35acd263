/*
 * Tests DownloadToFile against a loopback HTTP server with fixed replies. Success, redirects, HTTP
 * errors, short bodies, stalls and a stop callback are each checked to either replace the target
 * with the complete body or leave the old file alone. No temporary file may remain afterwards.
 * Error texts are checked by substring, and the limits are kept short so that failing cases end
 * quickly.
 */
#include "services/download.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "loopback_http_server.h"
#include "temp_folder.h"

namespace orvessa::services {
namespace {

using Server = LoopbackHttpServer;

// The explicit length is needed because the literal holds a NUL; without it the string would end
// at that zero byte.
const std::string kBody("the body\r\n\x00\xFF", 12);  // a zero byte and a high one

// Short limits, so that the stalling server is given up on within a second or two.
constexpr DownloadLimits kQuickLimits{2, 1, 1, 5};

class DownloadTest : public ::testing::Test {
 protected:
  // The error text, or nothing when the download succeeded.
  std::optional<std::string> Download(const std::string& path, const std::filesystem::path& file) {
    try {
      // The Windows name given here, not the host path, is the one that error messages report, as
      // the missing-folder test shows.
      DownloadToFile(server_.Url(path), file, "C:\\shown.bin", kQuickLimits);
    } catch (const std::exception& error) {
      return error.what();
    }
    return std::nullopt;
  }

  TempFolder folder_;
  // Each entry maps a request path to a reply; /loop redirects to itself, and the two raw replies
  // announce 100 bytes of body but send fewer.
  Server server_{{
      {"/ok", {Server::Response("200 OK", kBody)}},
      {"/empty", {Server::Response("200 OK", "")}},
      {"/moved", {Server::Response("302 Found", "", "Location: /ok\r\n")}},
      {"/loop", {Server::Response("302 Found", "", "Location: /loop\r\n")}},
      {"/error", {Server::Response("500 Internal Server Error", "sorry")}},
      {"/short", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly part"}},
      {"/stall",
       {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nbegin", true}},
  }};
};

TEST_F(DownloadTest, TheBodyReplacesTheFileOnlyWhenItArrivedWhole) {
  const std::string old_bytes = "the old file";
  const struct {
    const char* path;
    std::optional<std::string> body;  // nothing: the download fails and the old file stays
    const char* error_part;
  } cases[] = {
      {"/ok", kBody, ""},
      {"/empty", std::string(), ""},
      {"/moved", kBody, ""},
      {"/missing", std::nullopt, "404"},
      {"/error", std::nullopt, "500"},
      {"/loop", std::nullopt, "redirects"},
      {"/short", std::nullopt, "remaining"},
      {"/stall", std::nullopt, "Operation too slow"},
  };
  // The file is rewritten in each round, so every case starts from the same old bytes.
  for (const auto& c : cases) {
    const auto file = folder_.Write("target.bin", old_bytes);
    const std::optional<std::string> error = Download(c.path, file);
    if (c.body) {
      EXPECT_EQ(error, std::nullopt) << c.path;
      EXPECT_EQ(ReadFileBytes(file), *c.body) << c.path;
    } else {
      ASSERT_TRUE(error.has_value()) << c.path;
      // /missing has no entry in the server's table, so the 404 comes from the server itself.
      EXPECT_NE(error->find(c.error_part), std::string::npos) << c.path << ": " << *error;
      EXPECT_EQ(ReadFileBytes(file), old_bytes) << c.path;
    }
    // Only the target is left after each case, success or failure, so no partial or temporary file
    // survives.
    EXPECT_EQ(FileNamesIn(folder_.path()), std::set<std::string>{"target.bin"}) << c.path;
  }
}

TEST_F(DownloadTest, AStopEndsAStalledDownloadAndKeepsTheOldFile) {
  const auto file = folder_.Write("target.bin", "old");
  std::atomic<bool> stop = false;
  std::thread stopper([&stop, this] {
    // Once the server has the request, the transfer is under way.
    while (server_.Requests().empty()) std::this_thread::yield();
    stop = true;
  });
  DownloadLimits patient = kQuickLimits;
  patient.low_speed_seconds = 600;  // only the stop can end it
  try {
    // The last argument reports true once the stopper thread sets the flag, and the download must
    // then throw DownloadError with the stop message.
    DownloadToFile(server_.Url("/stall"), file, "C:\\shown.bin", patient,
                   [&stop] { return stop.load(); });
    ADD_FAILURE() << "no error";
  } catch (const DownloadError& error) {
    EXPECT_STREQ(error.what(), "The download was stopped");
  }
  stopper.join();
  EXPECT_EQ(ReadFileBytes(file), "old");
  EXPECT_EQ(FileNamesIn(folder_.path()), std::set<std::string>{"target.bin"});
}

TEST_F(DownloadTest, AFailedDownloadLeavesNoNewFile) {
  EXPECT_TRUE(Download("/missing", folder_.path() / "new.bin").has_value());
  EXPECT_TRUE(FileNamesIn(folder_.path()).empty());
}

TEST_F(DownloadTest, AMissingFolderFailsWithTheFileOpenErrorAndCreatesNothing) {
  const auto error = Download("/ok", folder_.path() / "no" / "such" / "file.bin");
  // The file is opened before any request is made: nothing reaches the server, and the message
  // names the shown path, not the host one.
  EXPECT_EQ(error, "Cannot open file \"C:\\shown.bin\". No such file or directory");
  EXPECT_TRUE(FileNamesIn(folder_.path()).empty());
  EXPECT_EQ(server_.Requests(), "");  // nothing was asked for
}

TEST_F(DownloadTest, TheRequestAsksForNoCachedCopy) {
  ASSERT_EQ(Download("/ok", folder_.path() / "f.bin"), std::nullopt);
  EXPECT_NE(server_.Requests().find("GET /ok HTTP/1.1\r\n"), std::string::npos);
  // The header is searched for together with its surrounding line breaks, so it must be a whole
  // header line.
  EXPECT_NE(server_.Requests().find("\r\nCache-Control: no-cache\r\n"), std::string::npos);
}

}  // namespace
}  // namespace orvessa::services
