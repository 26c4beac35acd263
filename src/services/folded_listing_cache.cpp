#include "services/folded_listing_cache.h"

#include <ctime>

#include "services/codepage.h"
#include "text/ascii_case.h"

namespace orvessa::services {
namespace {

constexpr size_t kMaxListings = 256;

// A change this soon after a listing may leave the same coarse modification time (FAT keeps two
// seconds), so such a listing is used once and not kept. Every change of the entries moves the
// modification time, so the change time takes no part in this rule.
constexpr time_t kRacySeconds = 3;

bool operator==(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

std::optional<FoldedListingCache::Listing> FoldedListingCache::Read(
    const std::filesystem::path& directory) {
  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  Listing listing{{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim}, {}};
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    auto cp1256 = TryUtf8ToCp1256(name);
    if (!cp1256) continue;
    auto [entry, added] = listing.by_folded_name.emplace(text::AsciiLower(*cp1256), name);
    if (!added && name < entry->second) entry->second = name;
  }
  if (error) return std::nullopt;
  return listing;
}

std::optional<std::string> FoldedListingCache::Find(const std::filesystem::path& directory,
                                                    std::string_view cp1256_name) {
  const std::string key = directory.string();
  const std::string folded = text::AsciiLower(cp1256_name);
  auto lookup = [&folded](const Listing& listing) -> std::optional<std::string> {
    auto found = listing.by_folded_name.find(folded);
    if (found == listing.by_folded_name.end()) return std::nullopt;
    return found->second;
  };

  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0) return std::nullopt;
  {
    std::lock_guard lock(mutex_);
    auto cached = listings_.find(key);
    if (cached != listings_.end()) {
      const Stamp& stamp = cached->second.stamp;
      if (stamp.device == info.st_dev && stamp.inode == info.st_ino &&
          stamp.modified == info.st_mtim && stamp.changed == info.st_ctim) {
        return lookup(cached->second);
      }
      listings_.erase(cached);
    }
  }

  // Reading happens outside the lock so that a slow directory holds up no other thread.
  auto listing = Read(directory);
  if (!listing) return std::nullopt;
  auto result = lookup(*listing);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (now.tv_sec - listing->stamp.modified.tv_sec >= kRacySeconds) {
    std::lock_guard lock(mutex_);
    if (listings_.size() >= kMaxListings) listings_.clear();
    listings_.insert_or_assign(key, std::move(*listing));
  }
  return result;
}

}  // namespace orvessa::services
