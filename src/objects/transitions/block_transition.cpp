#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {
namespace {

constexpr int kDefaultBlockSize = 40;

// The turn of each block. Style 0 takes the blocks in a steady shuffled order, 1 row by row,
// any other column by column; a sub-style other than 0 reverses the order. The puzzle takes
// the blocks of one colour of a chessboard first; dual takes them in pairs from both ends.
std::vector<int> BlockTurns(int columns, int rows, const TransitionSettings& settings) {
  std::vector<int> order(static_cast<std::size_t>(columns * rows));
  std::iota(order.begin(), order.end(), 0);
  if (settings.style == 0) {
    std::mt19937 steady(0x5eed);
    std::shuffle(order.begin(), order.end(), steady);
  } else if (settings.style != 1) {
    std::stable_sort(order.begin(), order.end(),
                     [columns](int a, int b) { return a % columns < b % columns; });
  }
  if (settings.sub_style != 0) std::reverse(order.begin(), order.end());
  if (settings.first_option) {
    std::stable_partition(order.begin(), order.end(), [columns](int block) {
      return (block % columns + block / columns) % 2 == 0;
    });
  }
  if (settings.second_option) {
    std::vector<int> paired;
    paired.reserve(order.size());
    for (std::size_t front = 0, back = order.size(); front < back;) {
      paired.push_back(order[front++]);
      if (front < back) paired.push_back(order[--back]);
    }
    order = std::move(paired);
  }
  std::vector<int> turns(order.size());
  for (std::size_t turn = 0; turn < order.size(); ++turn) {
    turns[static_cast<std::size_t>(order[turn])] = static_cast<int>(turn);
  }
  return turns;
}

}  // namespace

QImage BlockFrame(const QImage& old_page, const QImage& new_page, double progress,
                  const TransitionSettings& settings) {
  const int block_width = settings.block_width > 0 ? settings.block_width : kDefaultBlockSize;
  const int block_height = settings.block_height > 0 ? settings.block_height : block_width;
  const int columns = (old_page.width() + block_width - 1) / block_width;
  const int rows = (old_page.height() + block_height - 1) / block_height;
  const std::vector<int> turns = BlockTurns(columns, rows, settings);
  const int turned = static_cast<int>(progress * static_cast<double>(turns.size()));
  return PickPixels(old_page, new_page, [&](int x, int y) {
    const int block = (y / block_height) * columns + x / block_width;
    return turns[static_cast<std::size_t>(block)] < turned;
  });
}

}  // namespace orvessa::objects::transitions
