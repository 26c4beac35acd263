#pragma once

#include <QTemporaryDir>
#include <QWidget>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "objects/page_builder.h"

namespace orvessa::objects::testing {

// Resources from a map, a fresh temporary folder, and a record of warnings and termination.
class FakeBuildServices : public BuildServices {
 public:
  std::optional<std::string_view> Resource(std::string_view name) override {
    const auto found = resources.find(std::string(name));
    if (found == resources.end()) return std::nullopt;
    return found->second;
  }
  std::filesystem::path TempFolder() override { return temp_folder.path().toStdString(); }
  // Code 1 is the hand; every other code the arrow.
  QCursor CursorForCode(int code) override {
    return QCursor(code == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  // Recorded by object name, so that tests see which objects went through the player's cursors.
  void ApplyCursor(QWidget& widget, int code) override {
    applied_cursors.emplace_back(widget.objectName(), code);
    BuildServices::ApplyCursor(widget, code);
  }
  void ShowWarning(const QString& text) override { warnings.push_back(text); }
  bool FlashAvailable() override { return flash_available; }
  void Terminate() override { ++terminations; }

  std::map<std::string, std::string> resources;
  QTemporaryDir temp_folder;
  std::vector<QString> warnings;
  std::vector<std::pair<QString, int>> applied_cursors;
  bool flash_available = true;
  int terminations = 0;
};

}  // namespace orvessa::objects::testing
