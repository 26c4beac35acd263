#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <vector>

namespace orvessa::app {

// Presentations, disc images and disc folders dropped on any window of the player each start a
// player of their own; the running presentation goes on. Watches the whole application, so that
// every page window takes such drops, whoever made it.
class DropToPlay final : public QObject {
 public:
  using Launcher = std::function<void(const std::filesystem::path&)>;

  // Watches the application object that exists, until destroyed.
  explicit DropToPlay(Launcher launch = StartPlayerProcess);
  ~DropToPlay() override;

  // A new process of this program playing the file.
  static void StartPlayerProcess(const std::filesystem::path& file);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Launcher launch_;
};

// Of dropped local paths, those the player can start: presentation files, disc images, folders.
std::vector<std::filesystem::path> PlayablePaths(const std::vector<std::filesystem::path>& paths);

}  // namespace orvessa::app
