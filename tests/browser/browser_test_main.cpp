#include <gtest/gtest.h>

#include <QApplication>

#include "app/web_engine_setup.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  orvessa::app::PrepareWebEngine();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
