#pragma once

#include <string>

namespace orvessa::services {

// A system library opened when it is first needed instead of linked: every library the player
// links is mapped and relocated at each start, whether the presentation uses it or not. It stays
// open for the life of the process.
class RuntimeLibrary {
 public:
  // `soname` as the dynamic loader finds it, e.g. "libcurl.so.4".
  explicit RuntimeLibrary(const char* soname);

  // Points `function` at the library's `name`; leaves it null and notes why when it is missing.
  template <typename Function>
  void Find(const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(Symbol(name));
  }

  // Opened and every function found.
  bool Complete() const { return error_.empty(); }
  // Why not: the loader's own text.
  const std::string& Error() const { return error_; }

 private:
  void* Symbol(const char* name);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace orvessa::services
