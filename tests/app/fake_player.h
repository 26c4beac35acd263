#pragma once

#include <QCursor>
#include <string>
#include <string_view>
#include <vector>

#include "app/qt_host.h"

namespace orvessa::app {

// A player without boxes, functions or media. Cursor code n is the Qt cursor shape n; paths
// keep their macros.
class FakePlayer : public PlayerLink {
 public:
  void ShowWarning(const QString&) override {}
  script::BoxAnswer AskMessageBox(const QString&, const QString&, int) override { return {}; }
  const std::vector<script::UserFunction>& UserFunctions() override { return functions_; }
  void CloseMainWindow() override {}
  void RequestShutdown() override {}
  void HandleError(std::string_view) override {}
  QCursor CursorForCode(int code) override { return QCursor(static_cast<Qt::CursorShape>(code)); }
  std::string ParsePathDirect(std::string_view path) override { return std::string(path); }
  MediaPlayback* Media() override { return nullptr; }

 private:
  std::vector<script::UserFunction> functions_;
};

}  // namespace orvessa::app
