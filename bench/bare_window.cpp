// A bare Qt window of the demo's page size that ends on its first paint: the baseline for
// startup_bench.sh. Prints "first paint" on stderr, as the player's events channel does.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintWindow : public QWidget {
 public:
  explicit FirstPaintWindow(const QElapsedTimer& since_start) : since_start_(since_start) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(0x20, 0x3A, 0x60));
    if (painted_) return;
    painted_ = true;
    std::fprintf(stderr, "[events] first paint after %lld ms\n",
                 static_cast<long long>(since_start_.elapsed()));
    QTimer::singleShot(0, qApp, &QApplication::quit);
  }

 private:
  const QElapsedTimer& since_start_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer since_start;
  since_start.start();
  QApplication app(argc, argv);
  const int width = argc > 1 ? std::atoi(argv[1]) : 640;
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  FirstPaintWindow window(since_start);
  window.resize(width, height);
  window.show();
  return app.exec();
}
