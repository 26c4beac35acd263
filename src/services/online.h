#pragma once

#include <filesystem>

namespace orvessa::services {

// True when the kernel has a usable default route (IPv4 or IPv6) on an interface that is up,
// loopback aside. Nothing is sent on the network.
bool IsOnline();

// The same check reading <proc_root>/net/route, <proc_root>/net/ipv6_route and
// <sys_root>/class/net/<interface>/{operstate,flags}.
bool IsOnlineAt(const std::filesystem::path& proc_root, const std::filesystem::path& sys_root);

}  // namespace orvessa::services
