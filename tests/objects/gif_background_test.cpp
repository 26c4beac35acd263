#include "objects/gif_background.h"

#include <gtest/gtest.h>

#include <string>

namespace orvessa::objects {
namespace {

// A GIF header with a global table of two colours, red and blue, and the given flags and index.
std::string GifHeader(unsigned char flags, unsigned char background_index) {
  std::string bytes = "GIF89a";
  bytes += std::string("\x02\x00\x02\x00", 4);
  bytes += static_cast<char>(flags);
  bytes += static_cast<char>(background_index);
  bytes += '\0';
  bytes += std::string("\xFF\x00\x00\x00\x00\xFF", 6);
  return bytes + ";";
}

TEST(GifBackgroundColor, TheTableEntryOrBlack) {
  EXPECT_EQ(GifBackgroundColor(GifHeader(0x80, 0)), QColor(255, 0, 0));
  EXPECT_EQ(GifBackgroundColor(GifHeader(0x80, 1)), QColor(0, 0, 255));
  EXPECT_EQ(GifBackgroundColor(GifHeader(0x80, 2)), QColor(Qt::black)) << "past the table";
  EXPECT_EQ(GifBackgroundColor(GifHeader(0x00, 1)), QColor(Qt::black)) << "no global table";
  EXPECT_EQ(GifBackgroundColor("GIF89a"), QColor(Qt::black)) << "cut short";
}

}  // namespace
}  // namespace orvessa::objects
