#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvessa::services {

// Finds a directory entry by its Windows-1256 name without regard to ASCII letter case. Host
// names that have no exact Windows-1256 form are never matched. Of several entries with the same
// folded name the byte-wise smallest host name wins ("INTRO.MPG" before "Intro.mpg" before
// "intro.mpg"), so the choice does not depend on the order of the listing.
// Listings are kept per directory and read again whenever the directory's inode, change time or
// modification time differs; safe from several threads.
class FoldedListingCache {
 public:
  // The host name of the entry of `directory` whose folded name is AsciiLower(`cp1256_name`).
  std::optional<std::string> Find(const std::filesystem::path& directory,
                                  std::string_view cp1256_name);

 private:
  struct Stamp {
    dev_t device;
    ino_t inode;
    timespec modified;
    timespec changed;
  };
  struct Listing {
    Stamp stamp;
    std::unordered_map<std::string, std::string> by_folded_name;  // folded -> host name
  };

  static std::optional<Listing> Read(const std::filesystem::path& directory);

  std::mutex mutex_;
  std::unordered_map<std::string, Listing> listings_;  // by directory
};

}  // namespace orvessa::services
