/*
 * Confines the calling process with Landlock rules for files and, where the kernel has them, for
 * TCP ports; without them, a seccomp filter refuses IPv4 and IPv6 sockets. EnterBox asks
 * LandlockAbi for the kernel's version and cuts the handled rights to it through
 * HandledFileRights. It then adds one rule per existing path through AddPathRule and one per
 * allowed port, and restricts itself. Each failed kernel call goes through Fail, which turns the
 * current errno into a BoxError.
 */
#include "services/kernel_box.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "services/unique_fd.h"

// The Landlock interface as the kernel defines it; declared here because the C library's headers
// of older systems lack its later parts (TCP rules, device control).
namespace orvessa::services {
namespace {

// Called through syscall with no wrapper. The create call with kCreateRulesetVersion and no
// attributes returns the ABI version instead of a ruleset.
constexpr long kCreateRuleset = 444;
constexpr long kAddRule = 445;
constexpr long kRestrictSelf = 446;
constexpr unsigned kCreateRulesetVersion = 1U << 0;

struct RulesetAttr {
  std::uint64_t handled_access_fs;
  std::uint64_t handled_access_net;
  std::uint64_t scoped;
};

// Packed to match the kernel's twelve-byte layout; unpacked, the compiler would pad it to sixteen.
struct __attribute__((packed)) PathBeneathAttr {
  std::uint64_t allowed_access;
  std::int32_t parent_fd;
};

struct NetPortAttr {
  std::uint64_t allowed_access;
  std::uint64_t port;
};

constexpr int kRulePathBeneath = 1;
constexpr int kRuleNetPort = 2;

enum : std::uint64_t {
  kExecute = 1ULL << 0,
  kWriteFile = 1ULL << 1,
  kReadFile = 1ULL << 2,
  kReadDir = 1ULL << 3,
  kRemoveDir = 1ULL << 4,
  kRemoveFile = 1ULL << 5,
  kMakeChar = 1ULL << 6,
  kMakeDir = 1ULL << 7,
  kMakeReg = 1ULL << 8,
  kMakeSock = 1ULL << 9,
  kMakeFifo = 1ULL << 10,
  kMakeBlock = 1ULL << 11,
  kMakeSym = 1ULL << 12,
  kRefer = 1ULL << 13,     // ABI 2
  kTruncate = 1ULL << 14,  // ABI 3
  kIoctlDev = 1ULL << 15,  // ABI 5
};
constexpr std::uint64_t kBindTcp = 1ULL << 0;     // ABI 4
constexpr std::uint64_t kConnectTcp = 1ULL << 1;  // ABI 4

// Rights that a rule on a file, not a folder, may carry.
constexpr std::uint64_t kFileRights = kExecute | kWriteFile | kReadFile | kTruncate | kIoctlDev;

// The first thirteen rights, kExecute through kMakeSym, exist from ABI 1, and later ones are added
// only when the kernel knows them. On ABI 3, for example, the result is bits 0 to 14, without
// kIoctlDev.
std::uint64_t HandledFileRights(int abi) {
  std::uint64_t rights = (1ULL << 13) - 1;
  if (abi >= 2) rights |= kRefer;
  if (abi >= 3) rights |= kTruncate;
  if (abi >= 5) rights |= kIoctlDev;
  return rights;
}

// Reads errno, so call it right after the failing call, before anything else can change it.
[[noreturn]] void Fail(const std::string& what) {
  throw BoxError(what + ": " + std::strerror(errno));
}

void AddPathRule(int ruleset, const std::filesystem::path& path, std::uint64_t rights,
                 std::uint64_t handled) {
  const UniqueFd target(::open(path.c_str(), O_PATH | O_CLOEXEC));
  if (!target) return;  // what is not there needs no rule
  struct stat status {};
  if (::fstat(target.get(), &status) != 0) Fail("cannot read " + path.string());
  // The kernel refuses folder-only rights on a file: a file in `read_write` keeps only kWriteFile,
  // kReadFile and kTruncate.
  if (!S_ISDIR(status.st_mode)) rights &= kFileRights;
  PathBeneathAttr rule{rights & handled, target.get()};
  // The kernel would refuse a rule with no right left after the cut, so none is added.
  if (rule.allowed_access == 0) return;
  if (::syscall(kAddRule, ruleset, kRulePathBeneath, &rule, 0) != 0) {
    Fail("cannot allow " + path.string());
  }
}

#if defined(__x86_64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_X86_64;
constexpr std::uint32_t kForeignCallBit = 0x40000000;  // x32 calls share the architecture
#elif defined(__aarch64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
constexpr std::uint32_t kForeignCallBit = 0;
#endif

}  // namespace

bool InBox() {
  return std::getenv(kSandboxVariable) != nullptr;
}

int LandlockAbi() {
  const long abi = ::syscall(kCreateRuleset, nullptr, 0, kCreateRulesetVersion);
  return abi < 0 ? 0 : static_cast<int>(abi);
}

void RefuseInternetSockets() {
#if defined(__x86_64__) || defined(__aarch64__)
  constexpr std::uint32_t kRefuse = SECCOMP_RET_ERRNO | EACCES;
  const std::uint32_t arch_offset = offsetof(seccomp_data, arch);
  const std::uint32_t nr_offset = offsetof(seccomp_data, nr);
  const std::uint32_t domain_offset = offsetof(seccomp_data, args);  // low half on little endian
  // Calls of another architecture, call numbers at or above kForeignCallBit and io_uring_setup are
  // refused with EACCES. Every other call but socket is allowed. socket is refused when its first
  // argument, the domain, is AF_INET or AF_INET6; other domains such as AF_UNIX pass. On aarch64
  // the number test compares with 0xFFFFFFFF and so matches only that value.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, arch_offset),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, kRefuse),  // calls of another architecture
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, nr_offset),
      BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, kForeignCallBit == 0 ? 0xFFFFFFFF : kForeignCallBit, 0,
               1),
      BPF_STMT(BPF_RET | BPF_K, kRefuse),
      // io_uring can open sockets of its own.
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_io_uring_setup, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, kRefuse),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, domain_offset),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, kRefuse),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  // The kernel takes a seccomp filter from an unprivileged process only under no_new_privs.
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) Fail("cannot set no_new_privs");
  if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    Fail("cannot filter the network calls");
  }
#else
  throw BoxError("no network filter is built for this processor");
#endif
}

void EnterBox(const BoxRules& rules) {
  const int abi = LandlockAbi();
  if (abi < 1) {
    throw BoxError(
        "the kernel cannot confine files (Landlock, Linux 5.13 or later, is off or missing)");
  }
  const std::uint64_t handled = HandledFileRights(abi);
  const bool tcp_rules = abi >= 4;
  // TCP is handled only when the kernel has TCP rules and `network` is off. Binding is then
  // refused outright, and connecting is allowed only to `tcp_ports`. With `network` set, nothing
  // about the network is handled.
  RulesetAttr attr{handled, tcp_rules && !rules.network ? kBindTcp | kConnectTcp : 0, 0};
  const UniqueFd ruleset(static_cast<int>(::syscall(kCreateRuleset, &attr, sizeof attr, 0)));
  if (!ruleset) Fail("cannot make the Landlock rules");

  // `write` names kRefer and kTruncate on any ABI; AddPathRule drops what the ruleset does not
  // handle.
  const std::uint64_t read = kReadFile | kReadDir;
  const std::uint64_t write = read | kWriteFile | kRemoveDir | kRemoveFile | kMakeDir | kMakeReg |
                              kMakeSock | kMakeFifo | kMakeSym | kRefer | kTruncate;
  for (const auto& path : rules.run) AddPathRule(ruleset.get(), path, read | kExecute, handled);
  for (const auto& path : rules.read) AddPathRule(ruleset.get(), path, read, handled);
  for (const auto& path : rules.read_write) AddPathRule(ruleset.get(), path, write, handled);
  // On a file this becomes kReadFile, kWriteFile and kIoctlDev; below ABI 5 kIoctlDev drops out.
  for (const auto& path : rules.devices) {
    AddPathRule(ruleset.get(), path, read | kWriteFile | kIoctlDev, handled);
  }
  if (attr.handled_access_net != 0) {
    for (const std::uint16_t port : rules.tcp_ports) {
      NetPortAttr rule{kConnectTcp, port};
      if (::syscall(kAddRule, ruleset.get(), kRuleNetPort, &rule, 0) != 0) {
        Fail("cannot allow TCP port " + std::to_string(port));
      }
    }
  }

  // landlock_restrict_self needs no_new_privs unless the caller has CAP_SYS_ADMIN.
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) Fail("cannot set no_new_privs");
  // Without TCP rules the seccomp filter is the only network bar; with `network` set there is
  // none.
  if (!rules.network && !tcp_rules) RefuseInternetSockets();
  if (::syscall(kRestrictSelf, ruleset.get(), 0) != 0) Fail("cannot enter the Landlock rules");
}

}  // namespace orvessa::services
