/*
 * Tests a settings store kept in an SQLite file, and its in-memory double, from plain reads and
 * writes to damaged files and killed processes. The shared contract runs on both stores; the rest
 * mostly puts the file or its folder into a bad state, opens a SqliteSettingsStore on it, and
 * checks the values, IsPersistent and the log lines. Blocks close a store before its file is
 * opened again, so a later read shows what reached the disk. Checks that need another user or a
 * kill run in a forked child, which reports through its exit code or a pipe.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// The same contract holds for the shipped store and its double.
class SettingsContract : public ::testing::TestWithParam<std::string> {
 protected:
  // Any parameter other than "memory" gives the SQLite store. Its file lies in the fixture's
  // folder, which outlives the store held by the test body.
  std::unique_ptr<SettingsStore> Make() {
    if (GetParam() == "memory") return std::make_unique<MemorySettingsStore>();
    return std::make_unique<SqliteSettingsStore>(dir.Path());
  }
  TempDir dir;
};

TEST_P(SettingsContract, IntsAndTextsAreKeptApartWithDefaultsOnEveryRead) {
  auto store = Make();
  // A default is returned but not stored, which is why HasKey is still false after two reads.
  EXPECT_EQ(store->GetInt("IsSound", 7), 7);
  EXPECT_EQ(store->GetString("IsSound", "none"), "none");
  EXPECT_FALSE(store->HasKey("IsSound"));

  store->SetInt("IsSound", 1);
  EXPECT_EQ(store->GetInt("IsSound", 0), 1);
  EXPECT_EQ(store->GetString("IsSound", "none"), "none") << "an int is not a text";
  store->SetString("IsSound", "text too");
  EXPECT_EQ(store->GetInt("IsSound", 0), 1);
  EXPECT_EQ(store->GetString("IsSound", ""), "text too");
  EXPECT_EQ(store->GetInt("issound", -5), -5) << "keys are case-sensitive";

  store->DeleteKey("IsSound");
  EXPECT_FALSE(store->HasKey("IsSound"));
  EXPECT_EQ(store->GetInt("IsSound", 3), 3);
  EXPECT_EQ(store->GetString("IsSound", "gone"), "gone");
}

TEST_P(SettingsContract, ValuesRoundTripExactly) {
  auto store = Make();
  const std::int32_t ints[] = {0, -1, 1, INT32_MIN, INT32_MAX};
  // 42 and "default" are not among the tested values, so a value that got lost cannot pass as its
  // own default.
  for (std::int32_t v : ints) {
    store->SetInt("n", v);
    EXPECT_EQ(store->GetInt("n", 42), v);
  }
  // The explicit length 10 keeps the bytes after the zero (3 + 1 + 6); built from a plain C string
  // it would end at "nul".
  const std::string texts[] = {"", "{\"moreDatas\":[]}", "Bé Ivy ✓", std::string("nul\0inside", 10),
                               "'; DROP TABLE texts; --"};
  for (const auto& t : texts) {
    store->SetString(t, t);  // odd keys must work as well as odd values
    EXPECT_EQ(store->GetString(t, "default"), t);
    EXPECT_TRUE(store->HasKey(t));
  }
  store->Flush();
  EXPECT_EQ(store->GetString("'; DROP TABLE texts; --", ""), "'; DROP TABLE texts; --");
  // Everything at once (what a recorded run starts from), odd keys and all.
  SettingsEntries all = store->Entries();
  EXPECT_EQ(all.ints, (std::map<std::string, std::int32_t, std::less<>>{{"n", INT32_MAX}}));
  // The size is checked first because operator[] adds a missing key with an empty text, which
  // would look right for the empty string in the list.
  ASSERT_EQ(all.texts.size(), std::size(texts));
  for (const auto& t : texts) EXPECT_EQ(all.texts[t], t);
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsContract, ::testing::Values("memory", "sqlite"));

TEST(SqliteSettingsStore, ValuesSurviveReopening) {
  TempDir dir;
  {
    SqliteSettingsStore store(dir.Path());
    store.SetInt("UnlockLevel7", 1);
    store.SetString("MoveGameCache", "{}");
  }
  SqliteSettingsStore again(dir.Path());
  EXPECT_TRUE(again.IsPersistent());
  EXPECT_EQ(again.GetInt("UnlockLevel7", 0), 1);
  EXPECT_EQ(again.GetString("MoveGameCache", ""), "{}");
}

// SQLite puts its side files next to the database under the same name plus a suffix, so
// settings.db.broken-X-wal would otherwise count as a second file set aside.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    bool journal = name.ends_with("-journal") || name.ends_with("-wal") || name.ends_with("-shm");
    if (name.starts_with("settings.db.broken-") && !journal) found.push_back(entry.path());
  }
  return found;
}

TEST(SqliteSettingsStore, UnreadableFileIsSetAsideAndDefaultsApply) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // A database begins with 16 bytes: these 15 characters and a zero. The second case has that
  // header right, so the damage only shows once SQLite reads further; both cases are 8192 bytes
  // long (16 + 4080 + 4096).
  std::string header = "SQLite format 3";
  header.push_back('\0');
  const Case cases[] = {
      {"garbage", std::string(8192, '\x5a')},
      {"header then garbage", header + std::string(4096 - header.size(), '\xff') + std::string(4096, '\x01')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::path file = dir.Path() / "settings.db";
    std::ofstream(file, std::ios::binary) << c.bytes;

    LogCapture log;
    SqliteSettingsStore store(dir.Path());
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_TRUE(log.Contains("set aside"));
    EXPECT_EQ(store.GetInt("IsSound", 0), 0);
    store.SetInt("IsSound", 1);
    EXPECT_EQ(store.GetInt("IsSound", 0), 1);
    EXPECT_TRUE(store.IsPersistent()) << "a fresh file replaces the broken one";

    auto aside = SetAsideFiles(dir.Path());
    ASSERT_EQ(aside.size(), 1u) << "renamed, not deleted";
    std::ifstream in(aside[0], std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, c.bytes);
  }
}

TEST(SqliteSettingsStore, FileLockedByAnotherWriterIsSetAside) {
  TempDir dir;
  fs::path file = dir.Path() / "settings.db";
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // CREATE TABLE commits on its own, then the open exclusive transaction keeps other connections
  // out. The holder stays open for the whole life of the store, so waiting cannot clear the lock
  // and the file has to be moved instead.
  ASSERT_EQ(sqlite3_exec(holder, "CREATE TABLE t(x); BEGIN EXCLUSIVE; INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture log;
    SqliteSettingsStore store(dir.Path());
    EXPECT_TRUE(log.Contains("set aside"));
    EXPECT_EQ(store.GetInt("Scene", 0), 0);
    store.SetInt("Scene", 3);
    EXPECT_EQ(store.GetInt("Scene", 0), 3);
  }
  // Closing rolls back the open transaction, in the file that was renamed; a rename changes the
  // name and not the file the holder has open.
  sqlite3_close(holder);
  EXPECT_EQ(SetAsideFiles(dir.Path()).size(), 1u);
  SqliteSettingsStore reopened(dir.Path());
  EXPECT_EQ(reopened.GetInt("Scene", 0), 3) << "the fresh file is the one in use";
}

TEST(SqliteSettingsStore, FolderThatCannotHoldAFileFallsBackToMemory) {
  TempDir dir;
  fs::path blocker = dir.Path() / "blocker";
  std::ofstream(blocker) << "a file where a folder should be";
  LogCapture log;
  SqliteSettingsStore store(blocker);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_FALSE(log.Errors().empty());
  store.SetString("Scene", "kept for this run");
  EXPECT_EQ(store.GetString("Scene", ""), "kept for this run");
}

// Prepares a file with plain SQLite, before a store has touched it. A failed ASSERT leaves only
// this helper, not the test that called it.
void Sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(SqliteSettingsStore, TableWithoutPrimaryKeyIsRebuiltKeepingTheNewestValues) {
  TempDir dir;
  fs::path file = dir.Path() / "settings.db";
  Sql(file,
      "CREATE TABLE ints(key TEXT, value INTEGER); CREATE TABLE texts(key TEXT, value TEXT);"
      "INSERT INTO ints VALUES('UnlockLevel3', 0), ('IsSound', 1), ('UnlockLevel3', 1);"
      "INSERT INTO texts VALUES('Name', 'old'), ('Name', 'new');");
  {
    LogCapture log;
    // Rows count by the order they were inserted: UnlockLevel3 has 0 and then 1, so 1 is kept, and
    // Name keeps "new". Two tables are rebuilt, yet the count at the end allows one copy of the
    // old file.
    SqliteSettingsStore store(dir.Path());
    EXPECT_TRUE(log.Contains("had no primary key")) << "said once per table";
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("UnlockLevel3", -1), 1) << "the newest write wins";
    EXPECT_EQ(store.GetInt("IsSound", -1), 1);
    EXPECT_EQ(store.GetString("Name", ""), "new");
    store.SetInt("UnlockLevel3", 0);
  }
  LogCapture log;
  SqliteSettingsStore reopened(dir.Path());
  EXPECT_TRUE(log.Errors().empty()) << "rebuilt once";
  EXPECT_EQ(reopened.GetInt("UnlockLevel3", -1), 0);
  int copies = 0;
  for (auto& e : fs::directory_iterator(dir.Path())) copies += e.path().string().find(".before-rebuild-") != std::string::npos;
  EXPECT_EQ(copies, 1) << "the old file is kept beside the new one";
}

// Run as another user where the test runs as root, for whom no file is read-only.
TEST(SqliteSettingsStore, ReadOnlyFileKeepsItsValuesAndSaysItIsNotPersistent) {
  TempDir dir;
  {
    SqliteSettingsStore store(dir.Path());
    store.SetInt("UnlockLevel3", 1);
    store.SetString("Name", "Ivy");
  }
  fs::path file = dir.Path() / "settings.db";
  // The file becomes 0444 and the folder 0555, so neither the database nor a new file beside it
  // can be written by the child.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // A gtest failure recorded in the child would be lost with it, so each failed check sets a bit
  // and the sum is the exit code: 5 means 1 and 4. _exit skips destructors and exit handlers, so
  // the child does not run the cleanup of the parent's objects.
  if (child == 0) {
    if (getuid() == 0 && setuid(65534) != 0) _exit(10);
    LogCapture log;
    SqliteSettingsStore store(dir.Path());
    int fault = 0;
    if (store.IsPersistent()) fault |= 1;
    if (!log.Contains("read-only")) fault |= 2;
    if (store.GetInt("UnlockLevel3", 0) != 1 || store.GetString("Name", "") != "Ivy") fault |= 4;
    store.SetInt("UnlockLevel3", 2);
    if (store.GetInt("UnlockLevel3", 0) != 2) fault |= 8;  // this run goes on with the change
    _exit(fault);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Gives the folder its write permission back, so that the store below can open normally and the
  // folder can be removed.
  fs::permissions(dir.Path(), fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1 persistent, 2 no error line, 4 values lost, 8 write lost";
  SqliteSettingsStore after(dir.Path());
  EXPECT_EQ(after.GetInt("UnlockLevel3", 0), 1) << "the file itself is untouched";
}

// Runs `check` in a child process (as the unprivileged "nobody" when
// `asNobody`, since root writes anywhere) and returns its exit code; 10 when
// the child could not become nobody.
int InChild(bool asNobody, const std::function<int()>& check) {
  // The child works on a copy of memory, so whatever check changes in captured variables stays
  // there; only the low 8 bits of its result come back. -1 stands for a failed fork or a child
  // ended by a signal.
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (asNobody && getuid() == 0 && setuid(65534) != 0) _exit(10);
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Switches the immutable flag of a folder; false where the file system or
// the process's privileges do not allow it.
bool SetImmutable(const fs::path& folder, bool on) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  // The flags are read first so that the folder's other flags are kept. If reading fails, ok stops
  // the second call, which would otherwise write back a value that was not read.
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

// A folder that takes no new files (read-only for the player, or immutable)
// while the file in it is writable: SQLite cannot make its journals there, so
// the file cannot be used as it stands. Its values are read into memory and
// used for the run, with one warning line; nothing is set aside or lost.
TEST(SqliteSettingsStore, FolderThatTakesNoWritesKeepsTheFilesValuesInMemory) {
  for (bool immutable : {false, true}) {
    SCOPED_TRACE(immutable ? "an immutable folder" : "a folder read-only for the player");
    TempDir dir;
    {
      SqliteSettingsStore store(dir.Path());
      store.SetInt("TermOfUseAccepted", 1);
      store.SetInt("UnlockLevel4", 1);
      store.SetString("Name", "Ivy");
    }
    fs::path file = dir.Path() / "settings.db";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    // Only root gets to try the flag, as || stops before SetImmutable for anyone else. Where the
    // flag cannot be set, the case is skipped with a printed line, not failed.
    if (immutable && (getuid() != 0 || !SetImmutable(dir.Path(), true))) {
      std::printf("immutable folders cannot be made here; that case is not run\n");
      continue;
    }
    // The two folders need different users: plain permissions do not stop root, so the first case
    // drops to nobody, while the immutable flag stops root too and the second keeps its user.
    int fault = InChild(!immutable, [&] {
      LogCapture log;
      SqliteSettingsStore store(dir.Path());
      int f = 0;
      if (store.IsPersistent()) f |= 1;
      if (store.GetInt("TermOfUseAccepted", 0) != 1 || store.GetInt("UnlockLevel4", 0) != 1 ||
          store.GetString("Name", "") != "Ivy")
        f |= 2;
      int warnings = 0;
      for (const auto& line : log.Lines()) warnings += line.level == LogLevel::Warning;
      if (!log.Errors().empty() || warnings != 1 || !log.Contains("read-only")) f |= 4;
      store.SetInt("UnlockLevel5", 1);
      if (store.GetInt("UnlockLevel5", 0) != 1) f |= 8;
      return f;
    });
    // The flag has to go first, since an immutable folder also refuses the change of permissions
    // and the removal of its files.
    if (immutable) SetImmutable(dir.Path(), false);
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_EQ(fault, 0) << "1 persistent, 2 values lost, 4 not one warning line (or an error), 8 write lost, 10 no user";
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty()) << "nothing was set aside";
    SqliteSettingsStore after(dir.Path());
    EXPECT_EQ(after.GetInt("UnlockLevel4", 0), 1) << "the file itself is untouched";
    EXPECT_EQ(after.GetInt("UnlockLevel5", 0), 0) << "and the run's change lived in memory";
  }
}

// Setting a broken file aside says what happened to it: renamed, left in
// place because the rename failed (and why), or that there was no file.
TEST(SqliteSettingsStore, SettingAsideSaysWhatHappened) {
  {
    SCOPED_TRACE("renamed");
    TempDir dir;
    std::ofstream(dir.Path() / "settings.db", std::ios::binary) << std::string(8192, '\x5a');
    LogCapture log;
    SqliteSettingsStore store(dir.Path());
    ASSERT_EQ(SetAsideFiles(dir.Path()).size(), 1u);
    EXPECT_TRUE(log.Contains("set aside unreadable file " + (dir.Path() / "settings.db").string() + " as " +
                             SetAsideFiles(dir.Path())[0].string()));
  }
  {
    SCOPED_TRACE("no file there");
    TempDir dir;
    fs::path blocker = dir.Path() / "blocker";
    std::ofstream(blocker) << "a file where a folder should be";
    LogCapture log;
    SqliteSettingsStore store(blocker);
    EXPECT_TRUE(log.Contains("no file at " + (blocker / "settings.db").string() + " to set aside"));
    EXPECT_FALSE(log.Contains("set aside unreadable file")) << "nothing was renamed";
  }
  {
    SCOPED_TRACE("the rename fails");
    // A sticky folder that the player may write in, holding a broken file of
    // another user's: the player may open it but not move it.
    TempDir dir;
    fs::path file = dir.Path() / "settings.db";
    std::ofstream(file, std::ios::binary) << std::string(8192, '\x5a');
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    // In a sticky folder a file can be renamed only by its owner, the folder's owner or root. The
    // child is none of these once InChild has changed it from root to nobody, so the rename fails
    // with EPERM, whose text is looked for below.
    fs::permissions(dir.Path(), fs::perms::all | fs::perms::sticky_bit);
    int fault = InChild(true, [&] {
      LogCapture log;
      SqliteSettingsStore store(dir.Path());
      int f = 0;
      if (!log.Contains("could not set aside " + file.string() + " (Operation not permitted); it is left in place")) f |= 1;
      if (log.Contains("set aside unreadable file")) f |= 2;
      store.SetInt("Scene", 2);
      if (store.GetInt("Scene", 0) != 2) f |= 4;
      return f;
    });
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_EQ(fault, 0) << "1 the failure not said, 2 a rename claimed, 4 no store for the run, 10 no user";
    EXPECT_TRUE(fs::exists(file)) << "left where it was";
  }
}

// Values a hand-made or older file holds under an int key that are no 32-bit
// integer are not read silently wrong: a text where a number belongs, a
// number too large (never cut to 32 bits), a fraction. Each is refused (the
// caller's default applies) or, a text that spells a number, converted, with
// one warning line naming the key.
TEST(SqliteSettingsStore, StoredIntsThatAreNoInt32AreRefusedOrConvertedWithAWarningNamingTheKey) {
  TempDir dir;
  // A table without a declared type keeps every value as it was written.
  Sql(dir.Path() / "settings.db",
      "CREATE TABLE ints(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
      "CREATE TABLE texts(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
      "INSERT INTO ints VALUES('TermOfUseAccepted', 'yes'), ('UnlockLevel3', 99999999999), ('IsSound', '1'),"
      "('Scene', 2.5), ('UnlockLevel1', 1), ('IndexBeginMove', x'01');");
  struct Case {
    const char* key;
    std::int32_t read;  // with -1 as the default
    bool warned;
  };
  // 99999999999 cut to 32 bits would read as 1215752191, 2.5 must not become 2, and x'01' is a
  // blob. '1' is still a text because the column has no type; an INTEGER column would have turned
  // it into a number on insert.
  const Case cases[] = {
      {"TermOfUseAccepted", -1, true}, {"UnlockLevel3", -1, true}, {"IsSound", 1, true},
      {"Scene", -1, true},             {"UnlockLevel1", 1, false}, {"IndexBeginMove", -1, true},
  };
  LogCapture log;
  SqliteSettingsStore store(dir.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.GetInt(c.key, -1), c.read);
    EXPECT_EQ(store.GetInt(c.key, -1), c.read) << "read again";
    // The log covers the whole test, so lines are picked by key; the quotes keep a key from
    // matching inside a longer one. One line after two reads shows that the warning is not
    // repeated.
    int lines = 0;
    for (const auto& line : log.Lines())
      lines += line.level == LogLevel::Warning && line.text.find('"' + std::string(c.key) + '"') != std::string::npos;
    EXPECT_EQ(lines, c.warned ? 1 : 0) << "said once, naming the key";
  }
  EXPECT_TRUE(log.Errors().empty());
  SettingsEntries all = store.Entries();
  EXPECT_EQ(all.ints, (std::map<std::string, std::int32_t, std::less<>>{{"IsSound", 1}, {"UnlockLevel1", 1}}))
      << "a recorded run starts from the same values the game reads";
  store.SetInt("TermOfUseAccepted", 1);
  EXPECT_EQ(store.GetInt("TermOfUseAccepted", -1), 1) << "a good write replaces the bad value";
}

// A writer child acknowledges each write through a pipe once the call has
// returned; the parent kills it at a random point. Every acknowledged write must
// be there afterwards, in a file that passes SQLite's own integrity check.
TEST(SqliteSettingsStore, AcknowledgedWritesSurviveSigkill) {
  TempDir dir;
  // A fixed seed gives the same kill counts each time the test runs, though how far the child gets
  // beyond them still depends on timing.
  std::mt19937 random(20240611);
  constexpr int runs = 30;
  std::vector<std::pair<std::string, std::int32_t>> acknowledged;

  for (int run = 0; run < runs; ++run) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SqliteSettingsStore store(dir.Path());
      for (std::int32_t i = 0;; ++i) {
        std::string key = "run" + std::to_string(run) + "_" + std::to_string(i);
        // Run 3, index 5 stores 38 (5 * 7 + 3) and "text 5" under run3_5. The index goes into the
        // pipe after both calls have returned, so an acknowledgement covers the int and the text.
        store.SetInt(key, i * 7 + run);
        store.SetString(key, "text " + std::to_string(i));
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    // The parent must drop its copy of the write end, or the read after the kill would wait
    // forever for an end of file.
    close(fds[1]);
    const int killAfter = std::uniform_int_distribution<int>(1, 40)(random);
    int seen = 0;
    std::int32_t index = 0;
    while (seen < killAfter && read(fds[0], &index, sizeof index) == sizeof index) ++seen;
    kill(child, SIGKILL);
    int status = 0;
    // Acknowledgements left in the pipe count too, since their writes had returned: with killAfter
    // 5 and 8 sent, seen ends at 8 and indexes 0 to 7 must be found.
    waitpid(child, &status, 0);
    while (read(fds[0], &index, sizeof index) == sizeof index) ++seen;  // acks sent before the kill
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in run " << run;
    for (int i = 0; i < seen; ++i) acknowledged.emplace_back("run" + std::to_string(run) + "_" + std::to_string(i), i * 7 + run);
  }

  {
    LogCapture log;
    SqliteSettingsStore store(dir.Path());
    // A killed writer can leave a journal behind. Opening has to recover from it quietly, without
    // treating the file as broken.
    EXPECT_TRUE(log.Errors().empty());
    for (const auto& [key, value] : acknowledged) {
      ASSERT_EQ(store.GetInt(key, -1), value) << key;
      std::string suffix = key.substr(key.find('_') + 1);
      ASSERT_EQ(store.GetString(key, ""), "text " + suffix) << key;
    }
  }
  EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.Path() / "settings.db").c_str(), &db), SQLITE_OK);
  std::string verdict;
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
      },
      &verdict, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(verdict, "ok");
}

}  // namespace
}  // namespace engine
