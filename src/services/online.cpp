/*
 * Decides whether the machine is online by reading the kernel's IPv4 and IPv6 routing tables under
 * a proc root and looking for a default route, meaning a destination and mask (or prefix length)
 * of zero. The route's flags must mark it up and not rejecting, and its interface, checked under a
 * sys root, must be up and not loopback. A layout struct gives the column of each field, so one
 * scanner reads both table formats. A table that cannot be opened yields no routes.
 */
#include "services/online.h"

#include <net/if.h>
#include <net/route.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa::services {
namespace {

namespace fs = std::filesystem;

// All zeros in any length counts: "00000000" in the IPv4 table, "00" as an IPv6 prefix length. An
// empty field does not.
bool IsZeroHex(std::string_view text) {
  return !text.empty() && text.find_first_not_of('0') == std::string_view::npos;
}

// from_chars does not accept a "0x" prefix, so it is stripped here for the sysfs flags files.
// Trailing text or overflow gives nothing; "0003" from the route table gives 3.
std::optional<unsigned long> ParseHex(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Nothing when the file is missing or empty. Reading with >> drops the newline that sysfs values
// end with.
std::optional<std::string> ReadFirstWord(const fs::path& file) {
  std::ifstream in(file);
  std::string word;
  if (!(in >> word)) return std::nullopt;
  return word;
}

// Flags that do not parse make the route unusable.
bool IsUsableRoute(std::string_view flags_text) {
  const std::optional<unsigned long> flags = ParseHex(flags_text);
  return flags && (*flags & RTF_UP) != 0 && (*flags & RTF_REJECT) == 0;
}

bool IsUpNonLoopbackInterface(const fs::path& sys_root, const std::string& name) {
  // The name comes from route table text and is joined into a path, so "." "..", and names with a
  // slash are refused before they can leave class/net.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    return false;
  }
  const fs::path folder = sys_root / "class" / "net" / name;
  std::optional<unsigned long> flags;
  if (const std::optional<std::string> text = ReadFirstWord(folder / "flags")) {
    flags = ParseHex(*text);
  }
  // Loopback is caught by name, and also by the IFF_LOOPBACK bit when the flags are readable.
  if (name == "lo" || (flags && (*flags & IFF_LOOPBACK) != 0)) return false;
  // Tunnels and some drivers cannot tell their carrier and say "unknown" while they carry traffic.
  if (const std::optional<std::string> state = ReadFirstWord(folder / "operstate")) {
    return *state == "up" || *state == "unknown";
  }
  // Without operstate, the IFF_UP bit decides. With neither file readable, the interface counts as
  // down.
  return flags && (*flags & IFF_UP) != 0;
}

// Where the fields of one line of a kernel routing table sit; the mask or prefix length is 0 for a
// default route.
struct RouteTableLayout {
  // The IPv4 table starts with a line of column names, which is skipped.
  bool has_header;
  size_t interface;
  size_t destination;
  size_t mask;
  size_t flags;
};

// Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT
constexpr RouteTableLayout kIpv4Routes = {true, 0, 1, 7, 3};
// Destination PrefixLength Source SourcePrefixLength NextHop Metric RefCnt Use Flags Device
constexpr RouteTableLayout kIpv6Routes = {false, 9, 0, 1, 8};

// True at the first line that passes every test. Lines with too few fields are skipped, not
// treated as errors.
bool HasDefaultRoute(const fs::path& route_file, const RouteTableLayout& layout,
                     const fs::path& sys_root) {
  std::ifstream in(route_file);
  std::string line;
  if (layout.has_header) std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream stream(line);
    std::vector<std::string> fields{std::istream_iterator<std::string>(stream),
                                    std::istream_iterator<std::string>()};
    // For IPv4, max(0, 1, 7, 3) + 1 = 8 fields. For IPv6, the device column 9 makes it 10.
    const size_t needed =
        std::max({layout.interface, layout.destination, layout.mask, layout.flags}) + 1;
    if (fields.size() < needed) continue;
    if (IsZeroHex(fields[layout.destination]) && IsZeroHex(fields[layout.mask]) &&
        IsUsableRoute(fields[layout.flags]) &&
        IsUpNonLoopbackInterface(sys_root, fields[layout.interface])) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Short-circuits: the IPv6 table is read only when IPv4 has no default route.
bool IsOnlineAt(const fs::path& proc_root, const fs::path& sys_root) {
  return HasDefaultRoute(proc_root / "net" / "route", kIpv4Routes, sys_root) ||
         HasDefaultRoute(proc_root / "net" / "ipv6_route", kIpv6Routes, sys_root);
}

bool IsOnline() {
  return IsOnlineAt("/proc", "/sys");
}

}  // namespace orvessa::services
