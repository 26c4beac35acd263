/*
 * Opens and closes the tray of the presentation's drive by starting the system's eject program
 * without waiting for it. PresentationMediumMount follows drive D: through the drive table and the
 * process's mount table to a mount point. It gives that mount point only when D: itself, or a
 * drive rooted there, is a CD-ROM or removable drive. Open remembers the mount point it ejected,
 * and Close falls back on it once the medium has left the mount table. Each QProcess is a child of
 * processes_ and deletes itself when it finishes or fails to start.
 */
#include "app/media/mci_door.h"

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <string>

#include "services/debug_log.h"

namespace orvessa::app {
namespace {

constexpr const char* kMountTable = "/proc/self/mounts";

bool IsMediumKind(services::DriveKind kind) {
  return kind == services::DriveKind::kCdrom || kind == services::DriveKind::kRemovable;
}

void Report(const std::string& text) {
  services::DebugLine(services::DebugChannel::kMedia, "door: " + text);
}

}  // namespace

std::optional<std::filesystem::path> PresentationMediumMount(
    const services::DriveTable& drives, const std::vector<services::MountEntry>& mounts) {
  const auto root = drives.Root('D');
  if (!root) return std::nullopt;
  const services::MountEntry* mount = services::MountHolding(mounts, *root);
  if (mount == nullptr) return std::nullopt;
  // D: on a medium under /media counts as fixed; the medium's own letter tells.
  const bool medium = IsMediumKind(drives.Kind('D')) ||
                      std::ranges::any_of(drives.Drives(), [mount](const services::Drive& drive) {
                        return IsMediumKind(drive.kind) && drive.root == mount->mount_point;
                      });
  if (!medium) return std::nullopt;
  return mount->mount_point;
}

void MciDoor::Open() {
  const auto mount = PresentationMediumMount(drives_, services::ReadMountTable(kMountTable));
  if (!mount) {
    Report("the presentation's drive is no removable drive; nothing to eject");
    return;
  }
  opened_ = mount;
  RunEject(*mount, false);
}

void MciDoor::Close() {
  auto mount = PresentationMediumMount(drives_, services::ReadMountTable(kMountTable));
  // With the tray open the medium is no longer mounted, so the mount point saved by Open is used.
  if (!mount) mount = opened_;
  if (!mount) {
    Report("the presentation's drive is no removable drive; no tray to close");
    return;
  }
  RunEject(*mount, true);
}

void MciDoor::RunEject(const std::filesystem::path& mount_point, bool close_tray) {
  QStringList arguments;
  // eject -t closes the tray; without it the medium is ejected.
  if (close_tray) arguments << "-t";
  arguments << QString::fromStdString(mount_point.string());
  auto* process = new QProcess(&processes_);
  // The channels are merged so that the text read after a failure also holds the error output.
  process->setProcessChannelMode(QProcess::MergedChannels);
  QObject::connect(process, &QProcess::finished, process, [process](int code) {
    if (code != 0) {
      Report("eject failed: " + process->readAll().trimmed().toStdString());
    }
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process](QProcess::ProcessError error) {
                     // Other errors are still followed by finished, which deletes the process; a
                     // failed start never reaches finished.
                     if (error != QProcess::FailedToStart) return;
                     Report("cannot run eject: " + process->errorString().toStdString());
                     process->deleteLater();
                   });
  // start returns at once; the outcome is known only through the handlers above.
  process->start("eject", arguments);
}

}  // namespace orvessa::app
