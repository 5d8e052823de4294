#include "engine/platform/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// IF NOT EXISTS accepts an existing table whatever its columns are, which is why KeysAreUnique has
// to inspect the tables afterwards.
constexpr const char* createTables =
    "CREATE TABLE IF NOT EXISTS ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS texts(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

// The values index both statementSql and Impl::statements, so the order here must match the SQL
// list and StatementCount must stay last.
enum Statement {
  GetIntSql, SetIntSql, GetTextSql, SetTextSql, HasKeySql, DeleteIntSql, DeleteTextSql, AllIntsSql, AllTextsSql,
  StatementCount
};

constexpr const char* statementSql[StatementCount] = {
    "SELECT value FROM ints WHERE key = ?1",
    "INSERT OR REPLACE INTO ints(key, value) VALUES(?1, ?2)",
    "SELECT value FROM texts WHERE key = ?1",
    "INSERT OR REPLACE INTO texts(key, value) VALUES(?1, ?2)",
    "SELECT 1 FROM ints WHERE key = ?1 UNION ALL SELECT 1 FROM texts WHERE key = ?1 LIMIT 1",
    "DELETE FROM ints WHERE key = ?1",
    "DELETE FROM texts WHERE key = ?1",
    "SELECT key, value FROM ints WHERE ?1 IS NOT NULL",  // every row (Run binds a key)
    "SELECT key, value FROM texts WHERE ?1 IS NOT NULL",
};

// Errors after which the file itself is in doubt; anything else (a full disk, a
// busy lock that outlived the timeout on one write) leaves the file alone.
bool FileInDoubt(int code) {
  // Extended result codes keep the primary code in their low byte: SQLITE_IOERR_READ is 266, and
  // 266 & 0xff is 10, SQLITE_IOERR.
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_IOERR;
}

// The stamp is only as fine as one second, so callers check for an existing name and append a
// number.
std::string TimestampSuffix(const char* what) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string(".") + what + "-" + text;
}

}  // namespace

struct SqliteSettingsStore::Impl {
  fs::path path;
  sqlite3* db = nullptr;
  sqlite3_stmt* statements[StatementCount] = {};
  bool persistent = false;
  std::set<std::string, std::less<>> warnedKeys;  // each bad stored int is said once a run

  // The int in `column`, or nullopt when what is stored is no 32-bit integer
  // (a text, a fraction, a number too large, from an older or hand-made
  // file): a warning line names the key, once, and the caller's default
  // applies. A text that spells a whole number in range is taken, with a
  // warning too.
  std::optional<std::int32_t> ReadInt(sqlite3_stmt* s, int column, std::string_view key) {
    auto say = [&](const std::string& held, const char* taken) {
      if (warnedKeys.insert(std::string(key)).second)
        Log::Warning("settings: key \"" + std::string(key) + "\" holds " + held + " where a 32-bit integer belongs; " + taken);
    };
    switch (sqlite3_column_type(s, column)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(s, column);
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::int32_t>(v);
        say(std::to_string(v), "its default is used");
        return std::nullopt;
      }
      case SQLITE_TEXT: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        std::string text(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
        std::int32_t v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        bool number = !text.empty() && ec == std::errc() && end == text.data() + text.size();
        say("the text \"" + text.substr(0, 40) + "\"", number ? "read as its number" : "its default is used");
        if (number) return v;
        return std::nullopt;
      }
      case SQLITE_FLOAT:
        say(std::to_string(sqlite3_column_double(s, column)), "its default is used");
        return std::nullopt;
      default:
        say("a blob", "its default is used");
        return std::nullopt;
    }
  }

  ~Impl() { Close(); }

  // Statements go first, because sqlite3_close refuses to close a connection that still has
  // unfinalized ones. Nulling the pointers makes a second call harmless.
  void Close() {
    for (auto*& s : statements) {
      sqlite3_finalize(s);
      s = nullptr;
    }
    if (db) sqlite3_close(db);
    db = nullptr;
  }

  bool Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    // SQLite allocates the message, so it is copied before sqlite3_free releases it.
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
  }

  // Opens `target` and proves it readable; on failure the handle is closed and
  // `error` says why.
  bool TryOpen(const std::string& target, std::string& error) {
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use this
    // store at the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
      // A failed open usually still yields a handle, which carries the error text and has to be
      // closed.
      error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      Close();
      return false;
    }
    sqlite3_busy_timeout(db, 1000);
    // SQLite may quietly open a file read-only when writing is not permitted, so this has to be
    // asked. Open compares the exact text "read-only" to choose its fallback, so the two must stay
    // the same.
    if (target != ":memory:" && sqlite3_db_readonly(db, "main") == 1) {
      error = "read-only";
      Close();
      return false;
    }
    // The chain stops at the first failure and keeps that step's error. The integrity check comes
    // before tables are created or rebuilt, and preparing comes last because the statements need
    // both tables to exist.
    bool ok = Exec("PRAGMA journal_mode=WAL", error) && Exec("PRAGMA synchronous=FULL", error) &&
              QuickCheck(error) && Exec(createTables, error) && KeysAreUnique(error);
    ok = ok && Prepare(error);
    if (!ok) Close();
    return ok;
  }

  // Stops at the first failure and may leave some statements set, so callers must Close when it
  // returns false.
  bool Prepare(std::string& error) {
    bool ok = true;
    for (int i = 0; ok && i < StatementCount; ++i) {
      if (sqlite3_prepare_v2(db, statementSql[i], -1, &statements[i], nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        ok = false;
      }
    }
    return ok;
  }

  // A table whose key is not its primary key (an older or hand-made file)
  // lets writes add rows that reads never see. Such a table is rebuilt with
  // the newest value of each key, after a copy of the file is kept beside it.
  bool KeysAreUnique(std::string& error) {
    std::vector<const char*> faulty;
    for (const char* table : {"ints", "texts"}) {
      std::string query = std::string("SELECT COUNT(*) FROM pragma_table_info('") + table + "') WHERE pk > 0 AND name != 'key'" +
                          " UNION ALL SELECT COUNT(*) FROM pragma_table_info('" + table + "') WHERE pk = 1 AND name = 'key'";
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, query.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
      }
      // The first count is of primary key columns other than `key`, the second is 1 when `key`
      // leads the primary key. A good table gives 0 and 1; one without a primary key gives 0 and
      // 0, and a composite key of `key` plus another column gives 1 and 1, so both of those are
      // rebuilt.
      int counts[2] = {0, 0};
      for (int row = 0; row < 2 && sqlite3_step(s) == SQLITE_ROW; ++row) counts[row] = sqlite3_column_int(s, 0);
      sqlite3_finalize(s);
      if (counts[0] != 0 || counts[1] != 1) faulty.push_back(table);
    }
    if (faulty.empty()) return true;
    // An in-memory copy has no file to keep; a file's copy is made first.
    const char* file = sqlite3_db_filename(db, "main");
    bool onDisk = file && *file;
    fs::path copy = path.string() + TimestampSuffix("before-rebuild");
    // VACUUM INTO refuses a target that already has content, so a free name is found first, trying
    // "-2", "-3" and so on.
    for (int n = 2; onDisk && fs::exists(copy); ++n) copy = path.string() + TimestampSuffix("before-rebuild") + "-" + std::to_string(n);
    // This copy includes committed data still in the WAL, which copying the main file alone would
    // miss. If it fails, no table has been rebuilt yet.
    if (onDisk && !Exec(("VACUUM INTO " + Quoted(copy.string())).c_str(), error)) {
      error = "cannot keep a copy before rebuilding: " + error;
      return false;
    }
    for (const char* table : faulty) {
      std::string sqlType = std::string(table) == "ints" ? "INTEGER" : "TEXT";
      // Rowid order makes later rows replace earlier ones: a key stored as 1 and then as 5 ends up
      // as 5. Rows with a null key or value are left out because the new columns forbid them. The
      // transaction makes the drop and the rename take effect together.
      std::string rebuild =
          "BEGIN IMMEDIATE;"
          "CREATE TABLE rebuilt(key TEXT PRIMARY KEY NOT NULL, value " + sqlType + " NOT NULL);"
          "INSERT OR REPLACE INTO rebuilt(key, value) SELECT key, value FROM " + table +
          " WHERE key IS NOT NULL AND value IS NOT NULL ORDER BY rowid;"
          "DROP TABLE " + table + ";"
          "ALTER TABLE rebuilt RENAME TO " + table + ";"
          "COMMIT;";
      if (!Exec(rebuild.c_str(), error)) {
        std::string ignored;
        // A failed script stops with its transaction possibly still open. The result is ignored
        // because BEGIN itself may have been what failed.
        Exec("ROLLBACK", ignored);
        error = std::string("table ") + table + " has no primary key and could not be rebuilt: " + error;
        return false;
      }
      Log::Error("settings: " + path.string() + ": table " + table +
                 " had no primary key; rebuilt with the newest value of each key" +
                 (onDisk ? " (the old file is kept as " + copy.string() + ")" : std::string()));
    }
    return true;
  }

  // Makes an SQL string literal by doubling single quotes: it's becomes 'it''s'.
  static std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
  }

  // A file we may read but not write (permissions, a read-only medium): its
  // values are copied into memory, so the game sees them and may change them
  // for this run, and the store says it is not persistent.
  bool OpenReadOnlyCopy(std::string& error) {
    std::string uri = "file:";
    for (char c : path.string()) {
      // These characters have a meaning of their own in a URI, so a file named a%b must be written
      // as a%25b to be found.
      if (c == '?' || c == '#' || c == '%') {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
        uri += hex;
      } else {
        uri += c;
      }
    }
    uri += "?immutable=1";  // nobody writes it while we read: no journal files needed
    sqlite3* file = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
      // QuickCheck works on `db`, so the file handle is lent to it briefly. It is taken back
      // before copying so that CopyIntoMemory does not close it as the live connection; this
      // method closes it at the end.
      db = file;
      bool readable = QuickCheck(error);
      db = nullptr;
      rc = readable ? CopyIntoMemory(file, error) : SQLITE_CORRUPT;
    } else {
      error = file ? sqlite3_errmsg(file) : sqlite3_errstr(rc);
    }
    sqlite3_close(file);
    return rc == SQLITE_OK;
  }

  // Replaces the connection with an in-memory copy of `from`'s tables.
  int CopyIntoMemory(sqlite3* from, std::string& error) {
    sqlite3* memory = nullptr;
    int rc = sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_backup* backup = sqlite3_backup_init(memory, "main", from, "main");
      // A step of -1 copies all pages in one call and reports success as SQLITE_DONE, which is
      // turned into SQLITE_OK below.
      rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(memory);
      if (backup) sqlite3_backup_finish(backup);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
      error = std::string("cannot copy into memory: ") + sqlite3_errstr(rc);
      sqlite3_close(memory);
      return rc;
    }
    // Run passes the live connection as the source. It is closed only once the copy has succeeded,
    // and its statements must go before Prepare fills the same array for the new connection.
    if (from == db) Close();
    db = memory;
    // The source may lack the tables or have faulty keys, so the copy gets the same treatment as a
    // newly opened file.
    if (!Exec(createTables, error) || !KeysAreUnique(error) || !Prepare(error)) {
      Close();
      return SQLITE_ERROR;
    }
    return SQLITE_OK;
  }

  bool QuickCheck(std::string& error) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db);
      return false;
    }
    // A sound database gives the single row "ok", otherwise the rows describe problems, so the
    // first row is enough to decide.
    int rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
    if (rc != SQLITE_ROW) error = sqlite3_errmsg(db);
    else if (verdict != "ok") error = "integrity check: " + verdict;
    sqlite3_finalize(check);
    return rc == SQLITE_ROW && verdict == "ok";
  }

  // Moves the file and its journals out of the way; never deletes them, so a
  // parent's saved game can still be rescued by hand. Says what happened: the
  // file renamed, a rename that failed and why (the file is left in place),
  // or no file there at all.
  void SetAside() {
    std::string suffix = TimestampSuffix("broken");
    fs::path aside = path.string() + suffix;
    for (int n = 2; fs::exists(aside); ++n) aside = path.string() + suffix + "-" + std::to_string(n);
    bool found = false;
    for (const char* extra : {"", "-wal", "-shm", "-journal"}) {
      fs::path from = path.string() + extra;
      std::error_code ec;
      if (!fs::exists(from, ec) && !fs::is_symlink(from, ec)) continue;
      found = true;
      fs::rename(from, aside.string() + extra, ec);
      if (ec) Log::Error("settings: could not set aside " + from.string() + " (" + ec.message() + "); it is left in place");
      else Log::Error("settings: set aside unreadable file " + from.string() + " as " + aside.string() + extra);
    }
    if (!found) Log::Warning("settings: no file at " + path.string() + " to set aside");
  }

  // Whether the store's folder refuses new files (SQLite's journals need
  // them, even where the file itself takes writes): read-only for this user,
  // immutable, or on a read-only medium. `why` says which.
  bool FolderIsReadOnly(std::string& why) const {
    std::string probe = (path.parent_path() / ".settings-probe-XXXXXX").string();
    int fd = ::mkstemp(probe.data());
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      return false;
    }
    int code = errno;
    why = std::error_code(code, std::generic_category()).message();
    return code == EACCES || code == EPERM || code == EROFS;
  }

  void Open() {
    std::string error;
    if (TryOpen(path.string(), error)) {
      persistent = true;
      return;
    }
    // A file or a folder that takes no writes is not a broken file: its
    // values are read into memory and used for the run, and nothing is set
    // aside (which would fail there anyway).
    std::string folderWhy;
    bool readOnlyFile = error == "read-only";
    if (readOnlyFile || FolderIsReadOnly(folderWhy)) {
      persistent = false;
      std::string what = readOnlyFile ? path.string() + " is read-only"
                                      : "the folder " + path.parent_path().string() + " is read-only (" + folderWhy + ")";
      std::error_code ec;
      if (!fs::exists(path, ec)) {
        Log::Warning("settings: " + what + "; settings last only this run");
        if (!TryOpen(":memory:", error)) Log::Error("settings: no in-memory store either: " + error);
        return;
      }
      if (OpenReadOnlyCopy(error)) {
        Log::Warning("settings: " + what + "; its values are used, changes last only this run");
        return;
      }
      Log::Error("settings: cannot read " + path.string() + " (" + error + "); settings last only this run");
      if (!TryOpen(":memory:", error)) Log::Error("settings: no in-memory store either: " + error);
      return;
    }
    Log::Error("settings: cannot use " + path.string() + " (" + error + "); starting with defaults");
    SetAside();
    if (TryOpen(path.string(), error)) {
      persistent = true;
      return;
    }
    Log::Error("settings: cannot create " + path.string() + " (" + error + "); settings last only this run");
    persistent = false;
    if (!TryOpen(":memory:", error)) Log::Error("settings: no in-memory store either: " + error);
  }

  // Runs one statement with the key (and value) bound. Returns the step result;
  // a failure is logged, and a file in doubt is set aside and the statement retried once.
  template <class Bind, class Read>
  bool Run(Statement which, std::string_view key, Bind bind, Read read) {
    // The second pass exists for the two recoveries below, both of which swap the connection. The
    // statement is therefore looked up again and the values bound again on each pass.
    for (int attempt = 0; attempt < 2; ++attempt) {
      sqlite3_stmt* s = statements[which];
      // Null when no database could be opened: getters then return their defaults and writes are
      // dropped.
      if (!s) return false;
      // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the bind or end
      // in a zero.
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      bind(s);
      int rc = sqlite3_step(s);
      bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
      // Column values are valid only until the statement is stepped again or reset, so the reader
      // must take what it needs here.
      if (ok) read(s, rc == SQLITE_ROW);
      // Code and message are saved before further calls on the connection can replace them. The
      // reset then ends the statement's hold on the database, which could otherwise keep a read
      // transaction open.
      int extended = sqlite3_extended_errcode(db);
      std::string message = sqlite3_errmsg(db);
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      if (ok) return true;
      Log::Error("settings: key \"" + std::string(key) + "\": " + message);
      if (attempt == 0 && persistent && (extended & 0xff) == SQLITE_READONLY) {
        // The file stopped taking writes under us: carry on in memory with what it holds.
        std::string error;
        persistent = false;
        if (CopyIntoMemory(db, error) == SQLITE_OK) {
          Log::Error("settings: " + path.string() + " became read-only; changes last only this run");
          continue;
        }
        Log::Error("settings: " + error);
        return false;
      }
      // A full disk or a lock ends here, with the failure logged and the file untouched.
      if (attempt > 0 || !FileInDoubt(extended) || !persistent) return false;
      Close();
      SetAside();
      // The retry uses whatever store Open settled on. In a fresh file a read finds no row and
      // yields the default, while a write is stored there.
      Open();
    }
    return false;
  }
};

namespace {
auto NoBind = [](sqlite3_stmt*) {};
auto NoRead = [](sqlite3_stmt*, bool) {};
}  // namespace

SqliteSettingsStore::SqliteSettingsStore(fs::path folder, std::string fileName) : impl(std::make_unique<Impl>()) {
  if (folder.empty()) folder = Paths::DataDir();
  // The error is not examined, because a folder that could not be made shows up as a failed open,
  // which ends in the memory fallback.
  std::error_code ec;
  fs::create_directories(folder, ec);
  impl->path = folder / fileName;
  impl->Open();
}

// Defined here because unique_ptr needs the complete Impl to delete it.
SqliteSettingsStore::~SqliteSettingsStore() = default;

std::int32_t SqliteSettingsStore::GetInt(std::string_view key, std::int32_t def) {
  std::int32_t result = def;
  impl->Run(GetIntSql, key, NoBind, [&](sqlite3_stmt* s, bool row) {
    if (row) result = impl->ReadInt(s, 0, key).value_or(def);
  });
  return result;
}

void SqliteSettingsStore::SetInt(std::string_view key, std::int32_t value) {
  impl->Run(SetIntSql, key, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); }, NoRead);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view def) {
  std::string result(def);
  impl->Run(GetTextSql, key, NoBind, [&](sqlite3_stmt* s, bool row) {
    if (!row) return;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // The text is fetched before its size, since fetching can convert the value and change the
    // byte count. Using that count keeps embedded zero bytes.
    result.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
  });
  return result;
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  impl->Run(SetTextSql, key, [&](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }, NoRead);
}

void SqliteSettingsStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& values) {
  std::string error;
  bool batched = impl->db && impl->Exec("BEGIN IMMEDIATE", error);
  if (!batched && impl->db) Log::Error("settings: cannot begin a transaction (" + error + "); writing one by one");
  for (const auto& [key, value] : values) SetString(key, value);
  // A write that had to set the file aside reopened the store, and the
  // transaction went with the old connection: the later writes stand alone.
  if (!batched || !impl->db || sqlite3_get_autocommit(impl->db)) return;
  if (!impl->Exec("COMMIT", error)) {
    Log::Error("settings: cannot commit " + std::to_string(values.size()) + " values (" + error + ")");
    std::string ignored;
    impl->Exec("ROLLBACK", ignored);
  }
}

bool SqliteSettingsStore::HasKey(std::string_view key) {
  bool found = false;
  impl->Run(HasKeySql, key, NoBind, [&](sqlite3_stmt*, bool row) { found = row; });
  return found;
}

// Setters touch one table each, so a key can exist as both an integer and a text, and both must be
// removed.
void SqliteSettingsStore::DeleteKey(std::string_view key) {
  impl->Run(DeleteIntSql, key, NoBind, NoRead);
  impl->Run(DeleteTextSql, key, NoBind, NoRead);
}

SettingsEntries SqliteSettingsStore::Entries() {
  SettingsEntries all;
  auto text = [](sqlite3_stmt* s, int column) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
  };
  // Run() reads one row a step; the rest of the rows are stepped here.
  auto rows = [&](Statement which, auto keep) {
    impl->Run(which, "", NoBind, [&](sqlite3_stmt* s, bool row) {
      for (int rc = row ? SQLITE_ROW : SQLITE_DONE; rc == SQLITE_ROW; rc = sqlite3_step(s)) keep(s);
    });
  };
  rows(AllIntsSql, [&](sqlite3_stmt* s) {
    std::string key = text(s, 0);
    if (auto v = impl->ReadInt(s, 1, key)) all.ints[key] = *v;
  });
  rows(AllTextsSql, [&](sqlite3_stmt* s) { all.texts[text(s, 0)] = text(s, 1); });
  return all;
}

void SqliteSettingsStore::Flush() {
  // Commits are already synced, so this only moves WAL content into the main file. PASSIVE does as
  // much as it can without waiting for other users of the database.
  std::string error;
  if (impl->db && !impl->Exec("PRAGMA wal_checkpoint(PASSIVE)", error)) Log::Error("settings: flush: " + error);
}

const fs::path& SqliteSettingsStore::FilePath() const { return impl->path; }
bool SqliteSettingsStore::IsPersistent() const { return impl->persistent; }

}  // namespace engine
