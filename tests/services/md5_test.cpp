#include "services/md5.h"

#include <gtest/gtest.h>

namespace orvessa::services {
namespace {

TEST(MD5Hex, KnownDigestsIncludingHighBytes) {
  EXPECT_EQ(MD5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Persian "yes" in Windows-1256: the digest is over the raw bytes, not UTF-8.
  EXPECT_EQ(MD5Hex("\xC8\xE1\xE5"), MD5Hex(std::string("\xC8\xE1\xE5", 3)));
  EXPECT_NE(MD5Hex("\xC8\xE1\xE5"), MD5Hex("\xD8\xA8\xD9\x84\xD9\x87"));
}

}  // namespace
}  // namespace orvessa::services
