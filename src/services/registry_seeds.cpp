/*
 * Builds the fixed list of text values that a new registry store is seeded with. These are
 * local-machine CurrentVersion entries, a few product version entries, and current-user shell
 * folders and Control Panel settings. Paths inside the Windows folder are built from
 * windows_folder, while the program files and profile folders use fixed C: paths.
 */
#include "services/registry_seeds.h"

#include <string>

namespace orvessa::services {

std::vector<RegistrySeed> DefaultRegistrySeeds(std::string_view windows_folder) {
  using text::RegRoot;
  // Copied so it can be joined with + below; for example, "C:\windows" gives MediaPath
  // "C:\windows\Media".
  const std::string windows(windows_folder);
  const std::string program_files = "C:\\Program Files";
  const std::string profile = "C:\\Documents and Settings\\User";
  // Key paths are relative to their root and have no leading or doubled backslash, because the
  // store's path splitting rejects an empty name and Seed would then skip the seed.
  constexpr char kCurrentVersion[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  constexpr char kNtCurrentVersion[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
  // This key is under CurrentUser, unlike the two above. The store matches names by their folded
  // form, so the spelling here only changes how the key is shown when it is first created.
  constexpr char kShellFolders[] =
      "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  // Every seed is a text value without a closing zero byte; RegistryObject::ReadString accepts
  // texts with or without one.
  const auto text = [](RegRoot root, std::string key, std::string name, std::string value) {
    return RegistrySeed{root, std::move(key), std::move(name), RegistryString(value)};
  };
  // Each entry becomes one value under a key that Seed creates as needed. Seed runs only while the
  // file's user_version is below kSchemaVersion, so editing this list does not change a store that
  // was already seeded. Wallpaper is seeded as an empty text.
  return {
      text(RegRoot::LocalMachine, kCurrentVersion, "ProgramFilesDir", program_files),
      text(RegRoot::LocalMachine, kCurrentVersion, "CommonFilesDir",
           program_files + "\\Common Files"),
      text(RegRoot::LocalMachine, kCurrentVersion, "MediaPath", windows + "\\Media"),
      text(RegRoot::LocalMachine, kCurrentVersion, "ProductName", "Microsoft Windows XP"),
      text(RegRoot::LocalMachine, kCurrentVersion, "Version", "Windows XP"),
      text(RegRoot::LocalMachine, kCurrentVersion, "VersionNumber", "5.1"),
      text(RegRoot::LocalMachine, kNtCurrentVersion, "ProductName", "Microsoft Windows XP"),
      text(RegRoot::LocalMachine, kNtCurrentVersion, "CurrentVersion", "5.1"),
      text(RegRoot::LocalMachine, kNtCurrentVersion, "CurrentBuildNumber", "2600"),
      text(RegRoot::LocalMachine, kNtCurrentVersion, "CSDVersion", "Service Pack 3"),
      text(RegRoot::LocalMachine, kNtCurrentVersion, "SystemRoot", windows),
      text(RegRoot::LocalMachine, kNtCurrentVersion, "PathName", windows),
      text(RegRoot::LocalMachine, kNtCurrentVersion, "RegisteredOwner", "User"),
      text(RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Internet Explorer", "Version",
           "6.0.2900.5512"),
      text(RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\DirectX", "Version", "4.09.00.0904"),
      text(RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\MediaPlayer\\PlayerUpgrade",
           "PlayerVersion", "9,0,0,4503"),
      text(RegRoot::CurrentUser, kShellFolders, "Desktop", profile + "\\Desktop"),
      text(RegRoot::CurrentUser, kShellFolders, "Personal", profile + "\\My Documents"),
      text(RegRoot::CurrentUser, kShellFolders, "AppData", profile + "\\Application Data"),
      text(RegRoot::CurrentUser, kShellFolders, "Fonts", windows + "\\Fonts"),
      text(RegRoot::CurrentUser, "Control Panel\\International", "sDecimal", "."),
      text(RegRoot::CurrentUser, "Control Panel\\International", "sShortDate", "M/d/yyyy"),
      text(RegRoot::CurrentUser, "Control Panel\\Desktop", "Wallpaper", ""),
  };
}

}  // namespace orvessa::services
