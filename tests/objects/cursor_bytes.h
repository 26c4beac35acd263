#pragma once

#include <QColor>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cursor files made at test time, so that no binary fixture is committed.
namespace orvessa::objects::testing {

struct CursorImageDescription {
  int size = 32;
  QPoint hotspot;
  QColor color;
};

// An ICO container (type 2 cursor, type 1 icon) of uniform 32-bit DIBs with an empty mask.
std::string MakeIconFile(const std::vector<CursorImageDescription>& images, std::uint16_t type = 2);

struct AniDescription {
  std::vector<std::string> frames;  // .cur files
  std::uint32_t display_rate = 6;   // jiffies
  std::vector<std::uint32_t> rates;
  std::vector<std::uint32_t> sequence;
};

std::string MakeAniFile(const AniDescription& ani);

// The chunk layout helper, for tests that damage a file by hand.
std::string RiffChunk(std::string_view id, std::string_view data);

}  // namespace orvessa::objects::testing
