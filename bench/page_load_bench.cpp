// Loading a presentation of many pages and changing between them, beside stock Qt building the
// same number of windows and widgets. One run measures one side:
//   page_load_bench player FILE.exe
//   page_load_bench stock PAGES OBJECTS_PER_PAGE
// The stock side cycles through the classes the player uses for text, button, edit box, list box
// (five items) and shape, in that order, as page_load_bench.sh lays out its presentation.
// Prints, in milliseconds: the load up to the first paint of page 1, and the mean page change
// (the command until the new page has painted) over rounds through every page; and the resident
// memory after loading and after the first and the last round.
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/message_boxes.h"
#include "app/page_change.h"
#include "app/player.h"
#include "services/windows_fonts.h"

namespace {

constexpr int kRounds = 5;

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

// Runs the event loop until `window` or one of its children has painted.
class PaintWatch : public QObject {
 public:
  PaintWatch() { qApp->installEventFilter(this); }

  void WaitForPaint(const QWidget& window) {
    window_ = &window;
    painted_ = false;
    QElapsedTimer waited;
    waited.start();
    while (!painted_) {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      if (waited.elapsed() > 10000) {
        std::fprintf(stderr, "page_load_bench: no paint within 10 s\n");
        std::exit(1);
      }
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      painted_ = true;
    }
    return false;
  }

 private:
  const QWidget* window_ = nullptr;
  bool painted_ = false;
};

// What one side offers the measurement.
struct Side {
  std::function<const QWidget&()> load;  // builds every page and shows page 1
  std::function<int()> pages;            // asked once loaded
  std::function<const QWidget&(int page)> change;
};

void Measure(const Side& side) {
  PaintWatch watch;
  QElapsedTimer clock;
  clock.start();
  watch.WaitForPaint(side.load());
  const double load_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  const long loaded_kb = ResidentKilobytes();

  const int pages = side.pages();
  long first_round_kb = 0;
  double change_ms = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (int step = 1; step <= pages; ++step) {
      const int page = step % pages + 1;
      clock.restart();
      watch.WaitForPaint(side.change(page));
      change_ms += static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
    if (round == 0) first_round_kb = ResidentKilobytes();
  }
  std::printf("load_ms %.2f\nchange_ms %.3f\n", load_ms, change_ms / (kRounds * pages));
  std::printf("rss_loaded_kb %ld\nrss_one_round_kb %ld\nrss_all_rounds_kb %ld\n", loaded_kb,
              first_round_kb, ResidentKilobytes());
}

QWidget* MakeStockObject(int index, QWidget& page) {
  QWidget* widget = nullptr;
  switch (index % 5) {
    case 0:
      widget = new QLabel(QStringLiteral("Text %1").arg(index), &page);
      break;
    case 1:
      widget = new QPushButton(QStringLiteral("Button %1").arg(index), &page);
      break;
    case 2:
      widget = new QLineEdit(QStringLiteral("Edit %1").arg(index), &page);
      break;
    case 3: {
      auto* list = new QListWidget(&page);
      for (int item = 1; item <= 5; ++item) list->addItem(QStringLiteral("Item %1").arg(item));
      widget = list;
      break;
    }
    default:
      widget = new QFrame(&page);
      break;
  }
  widget->setGeometry(10 + (index % 5) * 120, 10 + (index / 5) * 44, 110, 40);
  return widget;
}

int RunStock(int pages, int objects) {
  std::vector<std::unique_ptr<QWidget>> windows;
  QWidget* shown = nullptr;
  Side side;
  side.pages = [pages] { return pages; };
  side.load = [&]() -> const QWidget& {
    for (int n = 1; n <= pages; ++n) {
      auto window = std::make_unique<QWidget>();
      window->setObjectName(QStringLiteral("Page%1").arg(n));
      window->setFixedSize(640, 480);
      for (int k = 0; k < objects; ++k) MakeStockObject(k, *window);
      windows.push_back(std::move(window));
    }
    shown = windows.front().get();
    shown->show();
    return *shown;
  };
  side.change = [&](int page) -> const QWidget& {
    QWidget* next = windows[static_cast<std::size_t>(page - 1)].get();
    next->move(shown->pos());
    next->show();
    shown->hide();
    next->activateWindow();
    shown = next;
    return *shown;
  };
  Measure(side);
  return 0;
}

int RunPlayer(const char* file) {
  using namespace orvessa::app;
  MessageBoxes boxes(true, std::cerr);
  std::optional<Player> player;
  Side side;
  side.load = [&]() -> const QWidget& {
    player.emplace(PlayerOptions{file, {}, true, {}, false}, boxes);
    if (!player->Load()) std::exit(1);
    player->ShowPages();
    return *player->Pages().GetFormByNum(1);
  };
  side.change = [&](int page) -> const QWidget& {
    ShowPageByName(player->Pages(), player->Pages().PageName(page));
    return *player->Pages().GetFormByNum(page);
  };
  side.pages = [&] { return player->Pages().PageCount(); };
  Measure(side);
  player->Shutdown(0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // As the player's start-up does, so that the fonts the objects name are found alike.
  orvessa::services::AddWindowsFontFolder(orvessa::services::kWineFontFolder);
  QApplication app(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "player" && argc == 3) return RunPlayer(argv[2]);
  if (mode == "stock" && argc == 4) return RunStock(std::atoi(argv[2]), std::atoi(argv[3]));
  std::fprintf(stderr, "usage: page_load_bench player FILE.exe | stock PAGES OBJECTS_PER_PAGE\n");
  return 1;
}
