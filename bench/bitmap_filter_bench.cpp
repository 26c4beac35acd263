// Smoothing of a full-HD picture, the main cost of resizing a stretched image object.
#include <benchmark/benchmark.h>

#include <QImage>
#include <random>

#include "objects/bitmap_filter.h"

namespace {

QImage RandomPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = 0xFF000000 | (random() & 0xFFFFFF);
  }
  return picture;
}

void BM_SmoothFullHd(benchmark::State& state) {
  const QImage picture = RandomPicture(1920, 1080);
  orvessa::objects::TBitmapFilter filter;
  filter.SetAntiAliased(static_cast<orvessa::objects::TAntialiased>(state.range(0)));
  for (auto _ : state) {
    QImage image = picture;
    filter.Apply(image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * picture.width() * picture.height());
}
// aaBiline is the player's level; aaQuadral the costliest.
BENCHMARK(BM_SmoothFullHd)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
