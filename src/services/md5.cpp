#include "services/md5.h"

#include <dlfcn.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>

namespace orvessa::services {
namespace {

#define ORVESSA_STRINGIFY(x) #x
#define ORVESSA_LIBCRYPTO(major) "libcrypto.so." ORVESSA_STRINGIFY(major)

// libcrypto is loaded on the first digest rather than linked: mapping and relocating it costs
// every start of the player a few milliseconds, and few presentations ask for a digest.
struct DigestFunctions {
  decltype(&EVP_Digest) digest = nullptr;
  decltype(&EVP_md5) md5 = nullptr;
};

const DigestFunctions& LoadDigestFunctions() {
  static const DigestFunctions functions = [] {
    DigestFunctions loaded;
    void* library = dlopen(ORVESSA_LIBCRYPTO(OPENSSL_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return loaded;
    loaded.digest = reinterpret_cast<decltype(&EVP_Digest)>(dlsym(library, "EVP_Digest"));
    loaded.md5 = reinterpret_cast<decltype(&EVP_md5)>(dlsym(library, "EVP_md5"));
    return loaded;
  }();
  return functions;
}

}  // namespace

std::string MD5Hex(std::string_view bytes) {
  const DigestFunctions& crypto = LoadDigestFunctions();
  if (crypto.digest == nullptr || crypto.md5 == nullptr) return {};
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (crypto.digest(bytes.data(), bytes.size(), digest, &length, crypto.md5(), nullptr) != 1) {
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xF]);
  }
  return out;
}

}  // namespace orvessa::services
