/*
 * Computes MD5 and SHA-256 digests as hex through libcrypto functions that are looked up at run
 * time rather than linked. LoadCrypto opens the library whose soname carries the OpenSSL major
 * version of the headers, once per process. Both digest functions return empty text if any symbol
 * was missing or any call failed. Hex turns each raw byte into two lower-case digits.
 */
#include "services/digests.h"

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <memory>
#include <vector>

#include "services/runtime_library.h"

namespace orvessa::services {
namespace {

// Two macro levels make OPENSSL_VERSION_MAJOR expand before it is stringified; with major 3 the
// name is "libcrypto.so.3".
#define ORVESSA_STRINGIFY(x) #x
#define ORVESSA_LIBCRYPTO(major) "libcrypto.so." ORVESSA_STRINGIFY(major)

// Few presentations ask for a digest, and disc images are rare: libcrypto is opened on the
// first one.
struct Crypto {
  decltype(&EVP_Digest) digest = nullptr;
  decltype(&EVP_md5) md5 = nullptr;
  decltype(&EVP_sha256) sha256 = nullptr;
  decltype(&EVP_MD_CTX_new) context_new = nullptr;
  decltype(&EVP_MD_CTX_free) context_free = nullptr;
  decltype(&EVP_DigestInit_ex) init = nullptr;
  decltype(&EVP_DigestUpdate) update = nullptr;
  decltype(&EVP_DigestFinal_ex) final = nullptr;
  // Set from library.Complete(); the digest functions call none of the pointers unless it is true.
  bool complete = false;
};

const Crypto& LoadCrypto() {
  // A function-local static, so a failed load is remembered for the whole process and never tried
  // again.
  static const Crypto crypto = [] {
    RuntimeLibrary library(ORVESSA_LIBCRYPTO(OPENSSL_VERSION_MAJOR));
    Crypto loaded;
    library.Find("EVP_Digest", loaded.digest);
    library.Find("EVP_md5", loaded.md5);
    library.Find("EVP_sha256", loaded.sha256);
    library.Find("EVP_MD_CTX_new", loaded.context_new);
    library.Find("EVP_MD_CTX_free", loaded.context_free);
    library.Find("EVP_DigestInit_ex", loaded.init);
    library.Find("EVP_DigestUpdate", loaded.update);
    library.Find("EVP_DigestFinal_ex", loaded.final);
    loaded.complete = library.Complete();
    return loaded;
  }();
  return crypto;
}

std::string Hex(const unsigned char* digest, unsigned int length) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    // The high nibble comes first, so byte 0x3F gives "3f".
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xF]);
  }
  return out;
}

}  // namespace

std::string MD5Hex(std::string_view bytes) {
  const Crypto& crypto = LoadCrypto();
  if (!crypto.complete) return {};
  // EVP_MAX_MD_SIZE bounds every digest; length receives the real size, for example 16 for MD5.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // EVP_Digest returns 1 on success; the null engine selects the default implementation.
  if (crypto.digest(bytes.data(), bytes.size(), digest, &length, crypto.md5(), nullptr) != 1) {
    return {};
  }
  return Hex(digest, length);
}

std::string Sha256Hex(std::istream& in) {
  const Crypto& crypto = LoadCrypto();
  if (!crypto.complete) return {};
  // The context is freed on every return path.
  std::unique_ptr<EVP_MD_CTX, decltype(crypto.context_free)> context(crypto.context_new(),
                                                                     crypto.context_free);
  if (!context || crypto.init(context.get(), crypto.sha256(), nullptr) != 1) return {};
  std::vector<char> buffer(1 << 20);
  // A short final read sets eof, but gcount still counts its bytes, so the last partial block is
  // hashed before the loop stops. An empty stream gives the SHA-256 of empty input.
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (crypto.update(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount())) != 1) {
      return {};
    }
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (crypto.final(context.get(), digest, &length) != 1) return {};
  return Hex(digest, length);
}

}  // namespace orvessa::services
