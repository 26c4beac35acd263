#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/sqlite_db.h"
#include "text/reg_root.h"

namespace orvessa::services {

// The value types the legacy registry object writes, by their Windows codes.
enum class RegistryType : std::int64_t { kString = 1, kBinary = 3, kDword = 4 };

struct RegistryValue {
  RegistryType type = RegistryType::kString;
  std::string data;  // string: Windows-1256 bytes; dword: 4 bytes little-endian; binary: as is
  bool operator==(const RegistryValue&) const = default;
};

RegistryValue RegistryString(std::string_view text);
RegistryValue RegistryDword(std::uint32_t value);
RegistryValue RegistryBinary(std::string_view bytes);
std::uint32_t DwordOf(const RegistryValue& value);  // only for kDword values

struct RegistrySeed {
  text::RegRoot root;
  std::string key_path;  // below the root, "\" between the names
  std::string value_name;
  RegistryValue value;
};

// One key as an export sees it: the full path from its root's name, and its values in name
// order (the default value, named "", first).
struct RegistryKeyDump {
  std::string path;
  std::vector<std::pair<std::string, RegistryValue>> values;
};

// One line of an import: a key to create or to delete with everything below it, or a value of
// that key (created with its key) to set or to delete.
struct RegistryChange {
  std::string key_path;  // from the root's name
  bool delete_key = false;
  std::optional<std::string> value_name;
  std::optional<RegistryValue> value;  // nothing: delete the value
};

// A registry in one SQLite file: keys under the predefined roots, each with named, typed
// values. Names keep their case and are matched without regard to it. Every change is one
// transaction; several processes may share the file. Safe from several threads.
class RegistryStore {
 public:
  using KeyId = std::int64_t;

  // Creates the file and its roots when missing, with `seeds` written once at creation.
  // Throws SqliteError.
  RegistryStore(const std::filesystem::path& file, std::span<const RegistrySeed> seeds);
  ~RegistryStore();

  std::optional<KeyId> Root(text::RegRoot root);
  // `path` is below `base`, names separated by "\" (one "\" at the end is allowed); an empty
  // path is `base` itself. Nothing when a key is missing or a name is empty.
  std::optional<KeyId> FindKey(KeyId base, std::string_view path);
  // Creates what is missing; nothing when the path is not valid or `base` is gone.
  std::optional<KeyId> CreateKey(KeyId base, std::string_view path);
  // Deletes the key with all its keys and values; false when there is none (or the path is
  // empty: a key is not deleted through itself).
  bool DeleteKey(KeyId base, std::string_view path);

  std::optional<RegistryValue> ReadValue(KeyId key, std::string_view name);
  // False when the key is gone.
  bool WriteValue(KeyId key, std::string_view name, const RegistryValue& value);

  std::vector<RegistryKeyDump> Dump();
  // All changes in one transaction: either all of them or, after an error, none.
  void Apply(std::span<const RegistryChange> changes);

 private:
  std::optional<KeyId> RootLocked(text::RegRoot root);
  std::optional<KeyId> FindLocked(KeyId base, std::string_view path);
  std::optional<KeyId> CreateLocked(KeyId base, std::string_view path);
  std::optional<KeyId> KeyOfFullPath(std::string_view full_path, bool create);
  void WriteLocked(KeyId key, std::string_view name, const RegistryValue& value);
  void Seed(std::span<const RegistrySeed> seeds);

  struct Queries;

  std::mutex mutex_;
  SqliteDatabase db_;
  std::unique_ptr<Queries> queries_;
};

// Where a user's registry lives: beside the folder of drive C:.
std::filesystem::path RegistryFileBeside(const std::filesystem::path& drive_c_root);

}  // namespace orvessa::services
