// The round trip of a command that a script thread hands to the main thread: from the call on
// the script thread until its result is back there, while the main thread is idle in its event
// loop. The command shows or hides a widget, as an object command does. Prints the median and
// the 99th percentile in milliseconds.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/main_thread_call.h"
#include "script/terminate_request.h"

namespace {

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvessa::script::TerminateRequest termination;
  orvessa::app::SetHandOverTermination(&termination);
  QWidget object;

  constexpr int kWarmUp = 1000;
  constexpr int kRoundTrips = 20000;
  std::vector<double> samples;
  samples.reserve(kRoundTrips);
  std::thread script_thread([&] {
    for (int k = 0; k < kWarmUp + kRoundTrips; ++k) {
      const auto start = std::chrono::steady_clock::now();
      orvessa::app::OnMainThread([&] { object.setVisible(k % 2 == 0); });
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      if (k >= kWarmUp) samples.push_back(took.count());
    }
    QMetaObject::invokeMethod(
        &app, [] { QApplication::quit(); }, Qt::QueuedConnection);
  });
  QApplication::exec();
  script_thread.join();
  orvessa::app::SetHandOverTermination(nullptr);

  std::printf("hand-over round trips: %d\nmedian: %.4f ms\np99: %.4f ms\n", kRoundTrips,
              Percentile(samples, 0.5), Percentile(samples, 0.99));
  return 0;
}
