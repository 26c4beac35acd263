/*
 * Checks IsOnlineAt against fake proc and sys trees that each case builds in a temporary folder. A
 * Case gives the text of the IPv4 and IPv6 routing tables, or nullopt to leave that file out, plus
 * the operstate and flags files of each interface. The test writes only what is present and
 * compares the result with online. Two helpers build route lines and fill every column the cases
 * do not vary with fixed values. Taken together, the cases expect true only for a default route
 * that is up, on an interface that exists, is not loopback, and is up or cannot report its
 * carrier.
 */
#include "services/online.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

// The header line of the IPv4 table. Route lines built by Ipv4Route follow it, and the "header
// line is no route" case shows that the first line is skipped whatever it holds.
constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Builds one tab-separated line of the IPv4 table with the gateway fixed and the reference count,
// use, metric, MTU, window and IRTT columns all zero. Only the interface, destination, flags and
// mask vary between cases.
std::string Ipv4Route(std::string_view interface, std::string_view destination,
                      std::string_view flags, std::string_view mask) {
  return std::string(interface) + "\t" + std::string(destination) + "\t010200C0\t" +
         std::string(flags) + "\t0\t0\t0\t" + std::string(mask) + "\t0\t0\t0\n";
}

// Builds one space-separated line of the IPv6 table. The source, source prefix, next hop, metric,
// reference count and use columns are fixed, so a case sets only the destination, prefix length,
// flags and interface.
std::string Ipv6Route(std::string_view destination, std::string_view prefix, std::string_view flags,
                      std::string_view interface) {
  return std::string(destination) + " " + std::string(prefix) +
         " 00000000000000000000000000000000 00 fd000000000000000000000000000001 00000400 "
         "00000002 00000000 " +
         std::string(flags) + "     " + std::string(interface) + "\n";
}

// Thirty-two hex zeros, the destination used by every IPv6 default-route case with prefix length
// "00".
const std::string kZero128(32, '0');

// The sysfs files of one interface; a nullopt field means that file is not written at all.
struct Interface {
  std::string name;
  std::optional<std::string> operstate;
  std::optional<std::string> flags;
};

// One scenario. The why text is printed when the expectation fails, and a nullopt table means the
// route file is missing rather than empty.
struct Case {
  const char* why;
  std::optional<std::string> ipv4_routes;
  std::optional<std::string> ipv6_routes;
  std::vector<Interface> interfaces;
  bool online;
};

class IsOnlineAtTest : public testing::TestWithParam<Case> {};

TEST_P(IsOnlineAtTest, ReadsTheRoutingTables) {
  const Case& c = GetParam();
  const TempFolder root;
  // Paths are relative to the temp root, mirroring the layout of /proc/net and /sys/class/net
  // under it.
  if (c.ipv4_routes) root.Write("proc/net/route", *c.ipv4_routes);
  if (c.ipv6_routes) root.Write("proc/net/ipv6_route", *c.ipv6_routes);
  for (const Interface& interface : c.interfaces) {
    const std::filesystem::path folder = std::filesystem::path("sys/class/net") / interface.name;
    // A trailing newline is added to each sysfs value to match how such files read on a real
    // system.
    if (interface.operstate) root.Write(folder / "operstate", *interface.operstate + "\n");
    if (interface.flags) root.Write(folder / "flags", *interface.flags + "\n");
  }
  // IsOnlineAt takes the proc and sys roots as arguments, which lets the test point it at the
  // temporary tree instead of the live system.
  EXPECT_EQ(IsOnlineAt(root.path() / "proc", root.path() / "sys"), c.online) << c.why;
}

// The up and down variants differ in both operstate and the low bit of the flags, so each can be
// checked alone in the no-operstate cases.
const Interface kEthUp{"eth0", "up", "0x1003"};
const Interface kEthDown{"eth0", "down", "0x1002"};
// Without a flags file only the name tells the loopback interface.
const Interface kLoopback{"lo", "unknown", std::nullopt};

// Cases that differ by one field isolate one rule each. "0002" against "0003" removes a flag bit,
// and the mask "00000080" covers half the space. Routing through "eth9" with only eth0 present
// shows that a route needs a matching sysfs entry, and "lo1" shows that loopback is found by flags
// when the name does not give it away.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsOnlineAtTest,
    testing::Values(
        Case{"IPv4 default route on an interface that is up",
             std::string(kIpv4Header) + Ipv4Route("eth0", "00000000", "0003", "00000000") +
                 Ipv4Route("eth0", "000200C0", "0001", "00FFFFFF"),
             std::nullopt,
             {kEthUp},
             true},
        Case{"IPv6 default route alone",
             std::string(kIpv4Header),
             Ipv6Route(kZero128, "00", "00000003", "wlan0"),
             {{"wlan0", "up", "0x1003"}},
             true},
        Case{"a tunnel that cannot tell its carrier",
             std::string(kIpv4Header) + Ipv4Route("tun0", "00000000", "0001", "00000000"),
             std::nullopt,
             {{"tun0", "unknown", "0x10d1"}},
             true},
        Case{"no operstate: the interface flags decide",
             std::string(kIpv4Header) + Ipv4Route("eth0", "00000000", "0003", "00000000"),
             std::nullopt,
             {{"eth0", std::nullopt, "0x1003"}},
             true},
        Case{"no operstate and the interface flags say down",
             std::string(kIpv4Header) + Ipv4Route("eth0", "00000000", "0003", "00000000"),
             std::nullopt,
             {{"eth0", std::nullopt, "0x1002"}},
             false},
        Case{"default routes only on loopback",
             std::string(kIpv4Header) + Ipv4Route("lo", "00000000", "0001", "00000000"),
             Ipv6Route(kZero128, "00", "00200200", "lo"),
             {kLoopback},
             false},
        Case{"a loopback interface under another name",
             std::string(kIpv4Header) + Ipv4Route("lo1", "00000000", "0001", "00000000"),
             std::nullopt,
             {{"lo1", "unknown", "0x49"}},
             false},
        Case{"default route on an interface that is down",
             std::string(kIpv4Header) + Ipv4Route("eth0", "00000000", "0003", "00000000"),
             Ipv6Route(kZero128, "00", "00000003", "eth0"),
             {kEthDown},
             false},
        Case{"default route on an interface that does not exist",
             std::string(kIpv4Header) + Ipv4Route("eth9", "00000000", "0003", "00000000"),
             std::nullopt,
             {kEthUp},
             false},
        Case{"no default route, only the local network",
             std::string(kIpv4Header) + Ipv4Route("eth0", "000200C0", "0001", "00FFFFFF"),
             Ipv6Route("fd000000000000000000000000000000", "40", "00000001", "eth0"),
             {kEthUp},
             false},
        Case{"half of the address space is no default route",
             std::string(kIpv4Header) + Ipv4Route("eth0", "00000000", "0003", "00000080"),
             std::nullopt,
             {kEthUp},
             false},
        Case{"an unreachable default route carries nothing",
             std::nullopt,
             Ipv6Route(kZero128, "00", "00200201", "eth0"),
             {kEthUp},
             false},
        Case{"a route that is not up",
             std::string(kIpv4Header) + Ipv4Route("eth0", "00000000", "0002", "00000000"),
             std::nullopt,
             {kEthUp},
             false},
        Case{"the header line is no route",
             "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
             std::nullopt,
             {kEthUp},
             false},
        Case{"truncated lines are skipped",
             std::string(kIpv4Header) + "eth0\t00000000\n",
             "00000000000000000000000000000000 00\n",
             {kEthUp},
             false},
        Case{"missing files", std::nullopt, std::nullopt, {}, false}));

}  // namespace
}  // namespace orvessa::services
