#pragma once

#include <QObject>
#include <QTimer>
#include <string>

namespace orvessa::objects {

// A timer object. It keeps its settings; the player's event dispatch runs it.
class TKVTimer : public QObject {
 public:
  explicit TKVTimer(QObject* parent = nullptr);

  int Interval() const { return timer_.interval(); }
  void SetInterval(int interval_ms) { timer_.setInterval(interval_ms); }
  QTimer& Timer() { return timer_; }

  bool Enabled = true;
  int NumberOfLoops = 0;
  int LoopCounter = 0;
  std::string evntTimer;

 private:
  QTimer timer_;
};

}  // namespace orvessa::objects
