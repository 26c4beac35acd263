// A bare Qt window of the demo's page size that ends on its first paint: the baseline for
// startup_bench.sh. Prints "first paint" on stderr, as the player's events channel does.
// With a third argument "text" it also draws one line of Persian text in Tahoma, as any page
// with a title or a label does: what Qt's text stack alone adds to a first paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class FirstPaintWindow : public QWidget {
 public:
  FirstPaintWindow(const QElapsedTimer& since_start, bool with_text)
      : since_start_(since_start), with_text_(with_text) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x20, 0x3A, 0x60));
    if (with_text_) {
      painter.setFont(QFont(QStringLiteral("Tahoma"), 12));
      painter.drawText(20, 40, QStringLiteral("Orvessa demo - \u0646\u0645\u0627\u064A\u0634"));
    }
    if (painted_) return;
    painted_ = true;
    std::fprintf(stderr, "[events] first paint after %lld ms\n",
                 static_cast<long long>(since_start_.elapsed()));
    QTimer::singleShot(0, qApp, &QApplication::quit);
  }

 private:
  const QElapsedTimer& since_start_;
  const bool with_text_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer since_start;
  since_start.start();
  QApplication app(argc, argv);
  const int width = argc > 1 ? std::atoi(argv[1]) : 640;
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  const bool with_text = argc > 3 && std::strcmp(argv[3], "text") == 0;
  FirstPaintWindow window(since_start, with_text);
  window.resize(width, height);
  window.show();
  return app.exec();
}
