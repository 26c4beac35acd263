/*
 * Checks the sandbox rules built for a normal run and for a thumbnail: which folders are readable
 * or writable, whether network is allowed and which TCP ports stay open, all worked out from a
 * fake environment.
 */
#include "app/box_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace orvessa::app {
namespace {

namespace fs = std::filesystem;

// Builds a lookup over a fixed map; a name missing from the map gives nullopt, so each test
// decides exactly which variables exist.
services::EnvironmentLookup Environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

bool Holds(const std::vector<fs::path>& paths, const fs::path& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// Only a host:number display reaches the X server over TCP, on 6000 plus the display number:
// localhost:10.0 gives 6010; local, unix and malformed displays give no port.
TEST(BoxRules, TheXServerOverTcpStaysReachable) {
  const struct {
    const char* display;
    std::vector<std::uint16_t> ports;
  } cases[] = {
      {":0", {}},    {"unix:1", {}}, {"localhost:10.0", {6010}}, {"192.168.1.5:2", {6002}},
      {"host:", {}}, {"host:x", {}},
  };
  for (const auto& c : cases) {
    const auto rules = SandboxRules("/disc", false, Environment({{"DISPLAY", c.display}}));
    EXPECT_EQ(rules.tcp_ports, c.ports) << c.display;
  }
}

TEST(BoxRules, TheBoxGivesTheDiscToReadAndDriveCWithTheRegistryToWrite) {
  const auto rules = SandboxRules("/disc", false, Environment({{"HOME", "/home/u"}}));
  EXPECT_TRUE(Holds(rules.read, "/disc"));
  EXPECT_FALSE(Holds(rules.read_write, "/disc"));
  EXPECT_TRUE(Holds(rules.read_write, "/home/u/.local/share/orvessa"));
  EXPECT_FALSE(Holds(rules.read, "/home/u"));
  EXPECT_FALSE(rules.network);
  EXPECT_TRUE(SandboxRules("/disc", true, Environment({})).network);

  // Drives the person gives are the box's too; C: given alone leaves the data folder out.
  const auto given = SandboxRules(
      "/disc", false,
      Environment({{"HOME", "/home/u"}, {"ORVESSA_DRIVE_C", "/srv/c"}, {"ORVESSA_DRIVE_F", "/f"}}));
  EXPECT_TRUE(Holds(given.read_write, "/srv/c"));
  EXPECT_TRUE(Holds(given.read_write, "/f"));
  // Setting ORVESSA_DRIVE_C replaces the default data folder under HOME rather than adding to it.
  EXPECT_FALSE(Holds(given.read_write, "/home/u/.local/share/orvessa"));
}

TEST(BoxRules, AThumbnailWritesOnlyItsPrivateFolderBesideTheCaches) {
  const auto rules = ThumbnailRules("/disc", "/tmp/private",
                                    Environment({{"HOME", "/home/u"}, {"ORVESSA_DRIVE_F", "/f"}}));
  EXPECT_TRUE(Holds(rules.read, "/disc"));
  // The writable list is compared whole, so its order matters and the given F: drive must not
  // appear in it.
  EXPECT_EQ(rules.read_write,
            (std::vector<fs::path>{"/home/u/.cache/fontconfig", "/home/u/.cache/gstreamer-1.0",
                                   "/dev/shm", "/tmp/private"}));
  EXPECT_FALSE(rules.network);
  EXPECT_TRUE(rules.tcp_ports.empty());
}

}  // namespace
}  // namespace orvessa::app
