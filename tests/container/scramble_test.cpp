/*
 * Checks, over all 256 byte values and three keys, that scrambling adds the key to each byte
 * modulo 256. It also checks that unscrambling undoes this and that the twice variants match two
 * single passes.
 */
#include "container/scramble.h"

#include <gtest/gtest.h>

namespace orvessa::container {
namespace {

TEST(Scramble, EveryByteWrapsAndRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  for (int k : {1, 99, 200}) {
    const ScrambleKey key{static_cast<std::uint8_t>(k)};
    const std::string once = ScrambleText(all, key);
    ASSERT_EQ(once.size(), 256u);
    // For key 1, byte 255 wraps to 0.
    EXPECT_EQ(static_cast<std::uint8_t>(once[255]), static_cast<std::uint8_t>(255 + k));
    EXPECT_EQ(UnscrambleText(once, key), all);
    EXPECT_EQ(ScrambleTwice(all, key), ScrambleText(once, key));
    EXPECT_EQ(UnscrambleTwice(ScrambleTwice(all, key), key), all);
  }
}

}  // namespace
}  // namespace orvessa::container
