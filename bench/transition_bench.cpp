// One frame of each page transition at 800 × 600, halfway: the work of every painted frame.
// items_per_second is the frames per second one core can make; the argument is the
// transition's number (1 blend … 13 bitmap mask).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "objects/transitions/page_transition.h"

namespace {

using orvessa::objects::PageTransition;

QImage Page(QColor from, QColor to) {
  QImage page(800, 600, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&page);
  QLinearGradient gradient(0, 0, 800, 600);
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  painter.fillRect(page.rect(), gradient);
  return page;
}

void BM_TransitionFrame(benchmark::State& state) {
  const auto transition = static_cast<PageTransition>(state.range(0));
  const QImage old_page = Page(Qt::red, Qt::yellow);
  const QImage new_page = Page(Qt::blue, Qt::cyan);
  orvessa::objects::TransitionSettings settings;
  settings.direction = orvessa::objects::TransitionDirection::kRight;
  settings.sub_style = 2;
  settings.block_width = 20;
  settings.mask = Page(Qt::black, Qt::white);
  for (auto _ : state) {
    const QImage frame =
        orvessa::objects::TransitionFrame(transition, old_page, new_page, 0.5, settings);
    benchmark::DoNotOptimize(frame.constBits());
  }
  state.SetItemsProcessed(state.iterations());
}

void AllTransitions(benchmark::internal::Benchmark* bench) {
  for (int n = 1; n <= 13; ++n) bench->Arg(n);
  bench->ArgName("transition");
}

}  // namespace

BENCHMARK(BM_TransitionFrame)->Apply(AllTransitions)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
