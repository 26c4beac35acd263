#include "services/sqlite_db.h"

#include <sqlite3.h>

#include <utility>

#include "services/runtime_library.h"

namespace orvessa::services {
namespace {

// SQLite holds only the registry store, which many presentations never touch: the library is
// opened when the store is.
struct Sqlite {
  // Each pointer has the exact type of the SQLite function it stands for, so calls through it are
  // type-checked like direct calls.
  decltype(&sqlite3_open_v2) open_v2 = nullptr;
  decltype(&sqlite3_close) close = nullptr;
  decltype(&sqlite3_errmsg) errmsg = nullptr;
  decltype(&sqlite3_busy_timeout) busy_timeout = nullptr;
  decltype(&sqlite3_exec) exec = nullptr;
  decltype(&sqlite3_free) free = nullptr;
  decltype(&sqlite3_prepare_v3) prepare_v3 = nullptr;
  decltype(&sqlite3_finalize) finalize = nullptr;
  decltype(&sqlite3_bind_int64) bind_int64 = nullptr;
  decltype(&sqlite3_bind_blob64) bind_blob64 = nullptr;
  decltype(&sqlite3_bind_null) bind_null = nullptr;
  decltype(&sqlite3_step) step = nullptr;
  decltype(&sqlite3_reset) reset = nullptr;
  decltype(&sqlite3_clear_bindings) clear_bindings = nullptr;
  decltype(&sqlite3_column_int64) column_int64 = nullptr;
  decltype(&sqlite3_column_blob) column_blob = nullptr;
  decltype(&sqlite3_column_bytes) column_bytes = nullptr;
  decltype(&sqlite3_last_insert_rowid) last_insert_rowid = nullptr;
  decltype(&sqlite3_changes) changes = nullptr;
  std::string error;  // why it could not be loaded, empty when it was
};

const Sqlite& Api() {
  // A function-local static is built once, on first use, even with several threads calling; a
  // missing library or function is recorded in error instead of thrown.
  static const Sqlite sqlite = [] {
    RuntimeLibrary library("libsqlite3.so.0");
    Sqlite loaded;
    library.Find("sqlite3_open_v2", loaded.open_v2);
    library.Find("sqlite3_close", loaded.close);
    library.Find("sqlite3_errmsg", loaded.errmsg);
    library.Find("sqlite3_busy_timeout", loaded.busy_timeout);
    library.Find("sqlite3_exec", loaded.exec);
    library.Find("sqlite3_free", loaded.free);
    library.Find("sqlite3_prepare_v3", loaded.prepare_v3);
    library.Find("sqlite3_finalize", loaded.finalize);
    library.Find("sqlite3_bind_int64", loaded.bind_int64);
    library.Find("sqlite3_bind_blob64", loaded.bind_blob64);
    library.Find("sqlite3_bind_null", loaded.bind_null);
    library.Find("sqlite3_step", loaded.step);
    library.Find("sqlite3_reset", loaded.reset);
    library.Find("sqlite3_clear_bindings", loaded.clear_bindings);
    library.Find("sqlite3_column_int64", loaded.column_int64);
    library.Find("sqlite3_column_blob", loaded.column_blob);
    library.Find("sqlite3_column_bytes", loaded.column_bytes);
    library.Find("sqlite3_last_insert_rowid", loaded.last_insert_rowid);
    library.Find("sqlite3_changes", loaded.changes);
    if (!library.Complete()) loaded.error = library.Error();
    return loaded;
  }();
  return sqlite;
}

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw SqliteError(std::string(what) + ": " + (db ? Api().errmsg(db) : "out of memory"));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  // The length is passed, so sql needs no terminating null; SQLITE_PREPARE_PERSISTENT tells SQLite
  // the statement will be kept and reused.
  if (Api().prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                       &statement_, nullptr) != SQLITE_OK) {
    Fail(db, "Cannot prepare a registry query");
  }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Swapping hands this object's old statement to other, whose destructor finalizes it.
  std::swap(db_, other.db_);
  std::swap(statement_, other.statement_);
  return *this;
}

SqliteStatement::~SqliteStatement() {
  // Finalizing null, as after a move, does nothing in SQLite.
  Api().finalize(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  Api().bind_int64(statement_, index, value);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view bytes) {
  // A zero-length blob, not NULL, for empty texts: "" and a missing value differ.
  Api().bind_blob64(statement_, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                    SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  Api().bind_null(statement_, index);
  return *this;
}

bool SqliteStatement::Step() {
  const int result = Api().step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // Reset puts the failed statement back in a runnable state before the throw, so its next use
  // starts fresh.
  Api().reset(statement_);
  Fail(db_, "Registry store error");
}

void SqliteStatement::Run() {
  // Rows are stepped past and dropped; this is for statements whose result is not read.
  while (Step()) {
  }
  Reset();
}

void SqliteStatement::Reset() {
  Api().reset(statement_);
  // Bindings are cleared too, so a parameter left unbound next time is NULL, not the previous
  // value.
  Api().clear_bindings(statement_);
}

std::int64_t SqliteStatement::Integer(int column) const {
  return Api().column_int64(statement_, column);
}

std::string SqliteStatement::Bytes(int column) const {
  const void* data = Api().column_blob(statement_, column);
  // The size is asked after the blob pointer, the order in which SQLite keeps both consistent; a
  // null pointer reads as an empty string.
  const int size = Api().column_bytes(statement_, column);
  return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
              : std::string();
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, int busy_wait_ms) {
  // The store guards its connection itself, so SQLite's own mutex is not needed.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  // A statement needs a handle that only this constructor produces, so later Api() calls may
  // assume the library loaded.
  if (!Api().error.empty()) {
    throw SqliteError("Cannot open the registry store " + file.string() +
                      ": SQLite could not be loaded: " + Api().error);
  }
  if (Api().open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite may return a handle even on failure; it must still be closed, and closing null is
    // harmless.
    const std::string message = db_ ? Api().errmsg(db_) : "out of memory";
    Api().close(db_);
    throw SqliteError("Cannot open the registry store " + file.string() + ": " + message);
  }
  Api().busy_timeout(db_, busy_wait_ms);
  // Foreign keys are a per-connection setting, off unless turned on, so every connection sets it.
  Execute("PRAGMA foreign_keys = ON");
  // Write-ahead logging lets readers in other processes go on while one process writes.
  Execute("PRAGMA journal_mode = WAL");
  // In WAL mode a commit is durable at the next checkpoint and never corrupts: what a crash
  // loses is whole transactions, not parts of one.
  Execute("PRAGMA synchronous = NORMAL");
}

SqliteDatabase::~SqliteDatabase() {
  Api().close(db_);
}

void SqliteDatabase::Execute(std::string_view sql) {
  const std::string text(sql);
  char* error = nullptr;
  if (Api().exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : Api().errmsg(db_);
    Api().free(error);
    throw SqliteError("Registry store error: " + message);
  }
}

std::int64_t SqliteDatabase::LastInsertId() const {
  return Api().last_insert_rowid(db_);
}

int SqliteDatabase::Changes() const {
  return Api().changes(db_);
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : db_(db) {
  // IMMEDIATE takes the write lock at once, waiting the busy timeout for other processes, so a
  // conflict with another writer shows here rather than part way through.
  db_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  if (!open_) return;
  try {
    db_.Execute("ROLLBACK");
  } catch (const SqliteError&) {
    // The transaction is gone already when SQLite rolled it back itself.
  }
}

void SqliteTransaction::Commit() {
  // When COMMIT throws, open_ stays true and the destructor rolls back.
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace orvessa::services
