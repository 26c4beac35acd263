#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvessa::script {

// Parsed forms of script texts, kept per thread so that no lock is taken: what a text means
// never depends on variables, so the parse is done once per text and thread. The cache starts
// afresh when it holds too many texts; entries are shared so that a run in progress keeps its
// own alive.
template <typename Parsed>
class TextCache {
 public:
  using Parse = std::shared_ptr<const Parsed> (*)(std::string_view);

  explicit TextCache(Parse parse) : parse_(parse) {}

  std::shared_ptr<const Parsed> Get(std::string_view text) {
    if (text.size() > kLongestText) return parse_(text);
    if (const auto found = entries_.find(text); found != entries_.end()) return found->second;
    if (entries_.size() >= kMostEntries) entries_.clear();
    auto parsed = parse_(text);
    entries_.emplace(std::string(text), parsed);
    return parsed;
  }

 private:
  static constexpr std::size_t kMostEntries = 4096;
  static constexpr std::size_t kLongestText = 1 << 16;

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };

  Parse parse_;
  std::unordered_map<std::string, std::shared_ptr<const Parsed>, Hash, std::equal_to<>> entries_;
};

}  // namespace orvessa::script
