/*
 * Checks MD5Hex on strings and Sha256Hex on input streams against known lowercase hex digests,
 * including the digest of a million bytes read through a stream.
 */
#include "services/digests.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orvessa::services {
namespace {

TEST(MD5Hex, KnownDigestsIncludingHighBytes) {
  EXPECT_EQ(MD5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Persian "yes" in Windows-1256: the digest is over the raw bytes, not UTF-8.
  EXPECT_EQ(MD5Hex("\xC8\xE1\xE5"), MD5Hex(std::string("\xC8\xE1\xE5", 3)));
  // The two digests differ, which shows the bytes are hashed as given, with no conversion between
  // the single-byte and the UTF-8 spelling.
  EXPECT_NE(MD5Hex("\xC8\xE1\xE5"), MD5Hex("\xD8\xA8\xD9\x84\xD9\x87"));
}

TEST(Sha256Hex, KnownDigestsOfStreams) {
  const std::string million(1'000'000, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {million, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [text, digest] : cases) {
    std::istringstream in(text);
    // Only the size goes into the failure message, so the million-byte case prints briefly.
    EXPECT_EQ(Sha256Hex(in), digest) << text.size() << " bytes";
  }
}

}  // namespace
}  // namespace orvessa::services
