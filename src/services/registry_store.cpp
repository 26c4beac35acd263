/*
 * Keeps the registry in a SQLite file as a tree of key rows, each pointing at its parent, with the
 * roots having none, plus a table of values per key. Names are matched through their case-folded
 * form, and the spelling first given is kept for display. The constructor creates the tables,
 * prepares the fixed statements once in Queries, and seeds the file. Public methods take mutex_
 * and then call the *Locked helpers, which expect the lock to be held already. Dump and Apply deal
 * in full paths that start with a root's name.
 */
#include "services/registry_store.h"

#include "text/name_fold.h"

namespace orvessa::services {
namespace {

// Given to the database together with the file; going by its name, this is how many milliseconds
// to wait while the file is busy.
constexpr int kBusyWaitMs = 10000;
constexpr std::int64_t kSchemaVersion = 1;

// Seed creates each of these as a top-level key named by RegRootName. RegRoot::None is left out,
// and RootLocked refuses it.
constexpr text::RegRoot kRoots[] = {
    text::RegRoot::ClassesRoot, text::RegRoot::CurrentUser,     text::RegRoot::LocalMachine,
    text::RegRoot::Users,       text::RegRoot::PerformanceData, text::RegRoot::CurrentConfig,
    text::RegRoot::DynData,
};

// The names of a key path; nothing when one of them is empty.
std::optional<std::vector<std::string_view>> SplitKeyPath(std::string_view path) {
  std::vector<std::string_view> names;
  // One trailing backslash is allowed, so "A\B\" splits like "A\B". Both "" and "\" give no names,
  // which means the base key itself.
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  if (path.empty()) return names;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('\\', start);
    // When end is npos, end - start wraps to a huge count, which substr clamps to the rest of the
    // text.
    const std::string_view name = path.substr(start, end - start);
    // A leading backslash, or two backslashes in a row, yields an empty name and rejects the whole
    // path.
    if (name.empty()) return std::nullopt;
    names.push_back(name);
    if (end == std::string_view::npos) return names;
    start = end + 1;
  }
}

}  // namespace

struct RegistryStore::Queries {
  // The statements are prepared once per store and reused; each use binds, steps and resets before
  // returning. write_value upserts on (key, folded), so writing a name with different case
  // replaces the type and data but keeps the first spelling.
  explicit Queries(SqliteDatabase& db)
      : find_child(db.Prepare("SELECT id FROM keys WHERE parent = ?1 AND folded = ?2")),
        find_root(db.Prepare("SELECT id FROM keys WHERE parent IS NULL AND folded = ?1")),
        insert_key(db.Prepare("INSERT INTO keys(parent, name, folded) VALUES (?1, ?2, ?3)")),
        key_exists(db.Prepare("SELECT 1 FROM keys WHERE id = ?1")),
        delete_key(db.Prepare("DELETE FROM keys WHERE id = ?1")),
        read_value(db.Prepare("SELECT type, data FROM vals WHERE key = ?1 AND folded = ?2")),
        write_value(db.Prepare(
            "INSERT INTO vals(key, folded, name, type, data) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT(key, folded) DO UPDATE SET type = ?4, data = ?5")),
        delete_value(db.Prepare("DELETE FROM vals WHERE key = ?1 AND folded = ?2")) {}

  SqliteStatement find_child;
  SqliteStatement find_root;
  SqliteStatement insert_key;
  SqliteStatement key_exists;
  SqliteStatement delete_key;
  SqliteStatement read_value;
  SqliteStatement write_value;
  SqliteStatement delete_value;
};

RegistryValue RegistryString(std::string_view text) {
  return {RegistryType::kString, std::string(text)};
}

// The byte order is fixed whatever the host: 0x12345678 becomes the bytes 78 56 34 12.
RegistryValue RegistryDword(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return {RegistryType::kDword, bytes};
}

RegistryValue RegistryBinary(std::string_view bytes) {
  return {RegistryType::kBinary, std::string(bytes)};
}

// Reads at most 4 bytes; shorter data leaves the high bytes zero, so the single byte 05 gives 5.
std::uint32_t DwordOf(const RegistryValue& value) {
  std::uint32_t result = 0;
  for (std::size_t i = 0; i < 4 && i < value.data.size(); ++i) {
    result |= static_cast<std::uint32_t>(static_cast<unsigned char>(value.data[i])) << (8 * i);
  }
  return result;
}

RegistryStore::RegistryStore(const std::filesystem::path& file, std::span<const RegistrySeed> seeds)
    : db_(file, kBusyWaitMs) {
  {
    // IF NOT EXISTS leaves an existing file's tables as they are, so every start can run this.
    SqliteTransaction transaction(db_);
    db_.Execute(
        "CREATE TABLE IF NOT EXISTS keys("
        " id INTEGER PRIMARY KEY,"
        " parent INTEGER REFERENCES keys(id) ON DELETE CASCADE,"
        " name BLOB NOT NULL, folded BLOB NOT NULL);"
        "CREATE UNIQUE INDEX IF NOT EXISTS keys_by_name ON keys(parent, folded);"
        "CREATE TABLE IF NOT EXISTS vals("
        " key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,"
        " folded BLOB NOT NULL, name BLOB NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL,"
        " PRIMARY KEY(key, folded)) WITHOUT ROWID;");
    transaction.Commit();
  }
  // Prepared only after the tables exist, because SQLite fails to prepare a statement that names a
  // missing table.
  queries_ = std::make_unique<Queries>(db_);
  Seed(seeds);
}

RegistryStore::~RegistryStore() = default;

// Under one transaction, so that of two players starting at once only one seeds.
void RegistryStore::Seed(std::span<const RegistrySeed> seeds) {
  SqliteTransaction transaction(db_);
  // A new SQLite file has user_version 0, so it is seeded. An already seeded file returns here
  // without committing anything.
  SqliteStatement version = db_.Prepare("PRAGMA user_version");
  version.Step();
  if (version.Integer(0) >= kSchemaVersion) return;
  for (const text::RegRoot root : kRoots) {
    const std::string_view name = text::RegRootName(root);
    // Roots are keys with a NULL parent. Both the shown name and the folded name are the root's
    // name exactly as RegRootName gives it, unfolded.
    queries_->insert_key.BindNull(1).Bind(2, name).Bind(3, name).Run();
  }
  for (const RegistrySeed& seed : seeds) {
    const std::optional<KeyId> root = RootLocked(seed.root);
    // A seed whose root or path cannot be resolved is skipped rather than failing the start.
    const std::optional<KeyId> key = root ? CreateLocked(*root, seed.key_path) : std::nullopt;
    if (key) WriteLocked(*key, seed.value_name, seed.value);
  }
  // Set inside the same transaction, so the keys, the values and the version are committed
  // together.
  db_.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  transaction.Commit();
}

std::optional<RegistryStore::KeyId> RegistryStore::Root(text::RegRoot root) {
  std::lock_guard lock(mutex_);
  return RootLocked(root);
}

std::optional<RegistryStore::KeyId> RegistryStore::RootLocked(text::RegRoot root) {
  if (root == text::RegRoot::None) return std::nullopt;
  SqliteStatement& query = queries_->find_root;
  query.Bind(1, text::RegRootName(root));
  std::optional<KeyId> id;
  // Roots are looked up by the unfolded name, matching how Seed stored them.
  if (query.Step()) id = query.Integer(0);
  query.Reset();
  return id;
}

std::optional<RegistryStore::KeyId> RegistryStore::FindKey(KeyId base, std::string_view path) {
  std::lock_guard lock(mutex_);
  return FindLocked(base, path);
}

std::optional<RegistryStore::KeyId> RegistryStore::FindLocked(KeyId base, std::string_view path) {
  const auto names = SplitKeyPath(path);
  if (!names) return std::nullopt;
  // An empty path means the base itself; it is only returned while its row still exists, since a
  // held key id can outlive a deleted key.
  if (names->empty()) {
    SqliteStatement& query = queries_->key_exists;
    const bool exists = query.Bind(1, base).Step();
    query.Reset();
    return exists ? std::optional(base) : std::nullopt;
  }
  KeyId key = base;
  SqliteStatement& query = queries_->find_child;
  // Walks down one level per name, comparing each name's FoldNameCase form with the stored folded
  // column. The first level that is missing ends the search.
  for (const std::string_view name : *names) {
    query.Bind(1, key).Bind(2, text::FoldNameCase(name));
    const bool found = query.Step();
    if (found) key = query.Integer(0);
    query.Reset();
    if (!found) return std::nullopt;
  }
  return key;
}

std::optional<RegistryStore::KeyId> RegistryStore::CreateKey(KeyId base, std::string_view path) {
  std::lock_guard lock(mutex_);
  // Every level of the path is created in one transaction, which is committed only when a key
  // comes back.
  SqliteTransaction transaction(db_);
  const std::optional<KeyId> key = CreateLocked(base, path);
  if (key) transaction.Commit();
  return key;
}

std::optional<RegistryStore::KeyId> RegistryStore::CreateLocked(KeyId base, std::string_view path) {
  const auto names = SplitKeyPath(path);
  // Nothing is inserted when the path is rejected or the base row no longer exists.
  if (!names || !FindLocked(base, "")) return std::nullopt;
  KeyId key = base;
  SqliteStatement& find = queries_->find_child;
  for (const std::string_view name : *names) {
    const std::string folded = text::FoldNameCase(name);
    find.Bind(1, key).Bind(2, folded);
    const bool found = find.Step();
    const KeyId child = found ? find.Integer(0) : 0;
    find.Reset();
    if (found) {
      key = child;
    } else {
      // A missing level is inserted with its name as given, and the new row becomes the parent of
      // the next name. For example, creating "A\B" where only A exists inserts B under A.
      queries_->insert_key.Bind(1, key).Bind(2, name).Bind(3, folded).Run();
      key = db_.LastInsertId();
    }
  }
  return key;
}

bool RegistryStore::DeleteKey(KeyId base, std::string_view path) {
  std::lock_guard lock(mutex_);
  const auto names = SplitKeyPath(path);
  // An empty path would name the base itself, so this never removes the key it starts from.
  if (!names || names->empty()) return false;
  const std::optional<KeyId> key = FindLocked(base, path);
  if (!key) return false;
  queries_->delete_key.Bind(1, *key).Run();
  // False when the DELETE removed no row.
  return db_.Changes() > 0;
}

std::optional<RegistryValue> RegistryStore::ReadValue(KeyId key, std::string_view name) {
  std::lock_guard lock(mutex_);
  SqliteStatement& query = queries_->read_value;
  query.Bind(1, key).Bind(2, text::FoldNameCase(name));
  std::optional<RegistryValue> value;
  if (query.Step())
    value = RegistryValue{static_cast<RegistryType>(query.Integer(0)), query.Bytes(1)};
  query.Reset();
  return value;
}

bool RegistryStore::WriteValue(KeyId key, std::string_view name, const RegistryValue& value) {
  std::lock_guard lock(mutex_);
  try {
    WriteLocked(key, name, value);
  } catch (const SqliteError&) {
    // The key's row is gone, which the foreign key reports; anything else is a real failure.
    if (FindLocked(key, "")) throw;
    // RegistryObject::Write turns this false into a "Failed to set data" error.
    return false;
  }
  return true;
}

void RegistryStore::WriteLocked(KeyId key, std::string_view name, const RegistryValue& value) {
  // The folded name is bound for lookup and the name as given for display.
  queries_->write_value.Bind(1, key)
      .Bind(2, text::FoldNameCase(name))
      .Bind(3, name)
      .Bind(4, static_cast<std::int64_t>(value.type))
      .Bind(5, value.data)
      .Run();
}

std::vector<RegistryKeyDump> RegistryStore::Dump() {
  std::lock_guard lock(mutex_);
  // The paths are built in SQL, each key after its parent; sorting by the folded path puts every
  // key right after its parent and before its parent's next sibling.
  SqliteStatement keys = db_.Prepare(
      "WITH RECURSIVE tree(id, path, folded) AS ("
      " SELECT id, name, folded FROM keys WHERE parent IS NULL"
      " UNION ALL SELECT k.id, t.path || X'5C' || k.name, t.folded || X'01' || k.folded"
      " FROM keys k JOIN tree t ON k.parent = t.id)"
      " SELECT id, path FROM tree ORDER BY folded");
  // Prepared once and rebound for each key; the values come out in folded-name order.
  SqliteStatement values =
      db_.Prepare("SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY folded");
  std::vector<RegistryKeyDump> dump;
  // Joining folded names with byte 01 rather than a backslash keeps a child such as "A\B" ahead of
  // a sibling such as "A.B", which a backslash separator would sort between "A" and "A\B".
  while (keys.Step()) {
    // The path starts with the root row's stored name, so a key B under A under root R is dumped
    // as "R\A\B".
    RegistryKeyDump key{keys.Bytes(1), {}};
    values.Bind(1, keys.Integer(0));
    while (values.Step()) {
      key.values.emplace_back(
          values.Bytes(0),
          RegistryValue{static_cast<RegistryType>(values.Integer(1)), values.Bytes(2)});
    }
    values.Reset();
    dump.push_back(std::move(key));
  }
  return dump;
}

std::optional<RegistryStore::KeyId> RegistryStore::KeyOfFullPath(std::string_view full_path,
                                                                 bool create) {
  // Callers hold mutex_. The text before the first backslash is the root name, so "R\A\B" gives
  // root R and path "A\B". A bare root name gives an empty path, which means the root itself.
  const std::size_t slash = full_path.find('\\');
  const std::optional<KeyId> root = RootLocked(text::RegRootFromName(full_path.substr(0, slash)));
  if (!root) return std::nullopt;
  const std::string_view below =
      slash == std::string_view::npos ? std::string_view() : full_path.substr(slash + 1);
  return create ? CreateLocked(*root, below) : FindLocked(*root, below);
}

void RegistryStore::Apply(std::span<const RegistryChange> changes) {
  std::lock_guard lock(mutex_);
  SqliteTransaction transaction(db_);
  for (const RegistryChange& change : changes) {
    if (change.delete_key) {
      const std::optional<KeyId> key = KeyOfFullPath(change.key_path, false);
      // Deleting a whole root, or a key that is not there, is skipped silently, so the roots that
      // every path starts from stay in place.
      const bool is_root = change.key_path.find('\\') == std::string::npos;
      if (key && !is_root) queries_->delete_key.Bind(1, *key).Run();
      continue;
    }
    const std::optional<KeyId> key = KeyOfFullPath(change.key_path, true);
    // The throw leaves the transaction uncommitted, so one unusable path stops the whole batch.
    if (!key) throw SqliteError("Not a registry key: " + change.key_path);
    // A change without a value name only makes sure its key exists. A value name without a value
    // deletes that value.
    if (!change.value_name) continue;
    if (change.value) {
      WriteLocked(*key, *change.value_name, *change.value);
    } else {
      queries_->delete_value.Bind(1, *key).Bind(2, text::FoldNameCase(*change.value_name)).Run();
    }
  }
  transaction.Commit();
}

// Places the database beside the drive C folder rather than inside it: "/data/drive_c/" and
// "/data/drive_c" both give "/data/registry.sqlite3".
std::filesystem::path RegistryFileBeside(const std::filesystem::path& drive_c_root) {
  std::filesystem::path folder = drive_c_root;
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.parent_path() / "registry.sqlite3";
}

}  // namespace orvessa::services
