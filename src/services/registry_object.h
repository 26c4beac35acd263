#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/registry_store.h"
#include "text/reg_root.h"

namespace orvessa::services {

class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The registry object that scripts share: a root (the current user's at first) and at most one
// open key. A key path that starts with "\" is taken from the root; any other from the open key,
// or from the root when none is open. Values are read and written in the open key, with the
// types and failures of the legacy object: texts, 32-bit integers, booleans as integers 0 and 1,
// and floating-point numbers as 8 binary bytes. The store is opened at first use. Safe from
// several threads.
class RegistryObject {
 public:
  using StoreOpener = std::function<std::unique_ptr<RegistryStore>()>;
  explicit RegistryObject(StoreOpener open_store);

  // A different root closes the open key.
  void SetRoot(text::RegRoot root);
  // Closes the open key, then opens this one, created first when asked; false when it cannot be
  // opened.
  bool OpenKey(std::string_view path, bool create);
  void CloseKey();
  bool KeyExists(std::string_view path);
  // Throws "Failed to create key <path>".
  void CreateKey(std::string_view path);
  // With everything below it; false when there was none.
  bool DeleteKey(std::string_view path);

  bool ValueExists(std::string_view name);
  // "" for a missing value; "Invalid data type for '<name>'" for one that is not a text.
  std::string ReadString(std::string_view name);
  // "Failed to get data for '<name>'" for a missing value; the type error for another type.
  std::int32_t ReadInteger(std::string_view name);
  bool ReadBool(std::string_view name);
  double ReadFloat(std::string_view name);

  // Without an open key: "Failed to set data for '<name>': no registry key is open".
  void WriteString(std::string_view name, std::string_view text);
  void WriteInteger(std::string_view name, std::int32_t value);
  void WriteBool(std::string_view name, bool value);
  void WriteFloat(std::string_view name, double value);

 private:
  RegistryStore& Store();
  std::optional<RegistryStore::KeyId> Base(std::string_view& path);
  std::optional<RegistryValue> Read(std::string_view name);
  RegistryValue ReadTyped(std::string_view name, RegistryType type, std::size_t size);
  void Write(std::string_view name, const RegistryValue& value);

  std::mutex mutex_;
  StoreOpener open_store_;
  std::unique_ptr<RegistryStore> store_;
  text::RegRoot root_ = text::RegRoot::CurrentUser;
  std::optional<RegistryStore::KeyId> open_key_;
};

}  // namespace orvessa::services
