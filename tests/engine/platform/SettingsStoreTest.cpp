/*
 * Checks the settings stores: first one contract run against both the memory and the SQLite store,
 * then what the SQLite store does with its file when it is reopened, broken, locked, read-only, of
 * an older layout or left by a killed process. The file tests mostly prepare a temp folder, open a
 * store on it while capturing the log, and check values, messages and the files left behind.
 * Scopes close one store before the next opens, so later reads have to come from disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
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
  // Any name but "memory" gives the SQLite store, so a third kind added to the suite's list needs
  // its own branch here.
  std::unique_ptr<SettingsStore> Make() {
    if (GetParam() == "memory") return std::make_unique<MemorySettingsStore>();
    return std::make_unique<SqliteSettingsStore>(dir.Path());
  }
  TempDir dir;
};

TEST_P(SettingsContract, IntsAndTextsAreKeptApartWithDefaultsOnEveryRead) {
  auto store = Make();
  EXPECT_EQ(store->GetInt("IsSound", 7), 7);
  EXPECT_EQ(store->GetString("IsSound", "none"), "none");
  // The two reads above returned their defaults, and must not have created the key by doing so.
  EXPECT_FALSE(store->HasKey("IsSound"));

  store->SetInt("IsSound", 1);
  EXPECT_EQ(store->GetInt("IsSound", 0), 1);
  EXPECT_EQ(store->GetString("IsSound", "none"), "none") << "an int is not a text";
  store->SetString("IsSound", "text too");
  EXPECT_EQ(store->GetInt("IsSound", 0), 1);
  EXPECT_EQ(store->GetString("IsSound", ""), "text too");
  EXPECT_EQ(store->GetInt("issound", -5), -5) << "keys are case-sensitive";

  // The key holds an int and a text at this point, and one call has to remove both.
  store->DeleteKey("IsSound");
  EXPECT_FALSE(store->HasKey("IsSound"));
  EXPECT_EQ(store->GetInt("IsSound", 3), 3);
  EXPECT_EQ(store->GetString("IsSound", "gone"), "gone");
}

TEST_P(SettingsContract, ValuesRoundTripExactly) {
  auto store = Make();
  const std::int32_t ints[] = {0, -1, 1, INT32_MIN, INT32_MAX};
  for (std::int32_t v : ints) {
    store->SetInt("n", v);
    EXPECT_EQ(store->GetInt("n", 42), v);
  }
  // The length 10 keeps the text after the zero byte; without it the string would end at "nul".
  // The last entry would break any SQL built by pasting values into it.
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
  // Checked before the loop because operator[] adds an empty entry for a missing key.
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

std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // SQLite keeps side files next to a database under these endings. They are skipped so that the
    // count is one per database set aside, even if its side files were renamed along with it.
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
  std::string header = "SQLite format 3";
  // The signature of an SQLite file is 16 bytes: these 15 characters and a zero, which the literal
  // doesn't carry over. The second case therefore passes a check of the signature and fails
  // further in: 16 + 4080 + 4096 = 8192 bytes, as long as the first case.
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
  // The table is created and committed first; BEGIN EXCLUSIVE then takes a lock that lasts until
  // the connection closes. That happens after the store's scope ends, so the store meets the lock
  // for its whole life.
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
  sqlite3_close(holder);
  EXPECT_EQ(SetAsideFiles(dir.Path()).size(), 1u);
  SqliteSettingsStore reopened(dir.Path());
  EXPECT_EQ(reopened.GetInt("Scene", 0), 3) << "the fresh file is the one in use";
}

TEST(SqliteSettingsStore, FolderThatCannotHoldAFileFallsBackToMemory) {
  TempDir dir;
  // A path below a regular file can't be created by any user, root included, so this needs no
  // change of permissions.
  fs::path blocker = dir.Path() / "blocker";
  std::ofstream(blocker) << "a file where a folder should be";
  LogCapture log;
  SqliteSettingsStore store(blocker);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_FALSE(log.Errors().empty());
  store.SetString("Scene", "kept for this run");
  EXPECT_EQ(store.GetString("Scene", ""), "kept for this run");
}

void Sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(SqliteSettingsStore, TableWithoutPrimaryKeyIsRebuiltKeepingTheNewestValues) {
  TempDir dir;
  fs::path file = dir.Path() / "settings.db";
  // Without a primary key the same key can stand in several rows. UnlockLevel3 is inserted as 0
  // and later as 1, so the later row has to win.
  Sql(file,
      "CREATE TABLE ints(key TEXT, value INTEGER); CREATE TABLE texts(key TEXT, value TEXT);"
      "INSERT INTO ints VALUES('UnlockLevel3', 0), ('IsSound', 1), ('UnlockLevel3', 1);"
      "INSERT INTO texts VALUES('Name', 'old'), ('Name', 'new');");
  {
    LogCapture log;
    SqliteSettingsStore store(dir.Path());
    EXPECT_TRUE(log.Contains("had no primary key")) << "said once per table";
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("UnlockLevel3", -1), 1) << "the newest write wins";
    EXPECT_EQ(store.GetInt("IsSound", -1), 1);
    EXPECT_EQ(store.GetString("Name", ""), "new");
    // 0 differs from the rebuilt value 1 and from the default -1, so the reopened store shows
    // whether this write replaced the row or an old one came back.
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
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The folder is made read-only as well, since a writable one would still let the file be renamed
  // or replaced.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Giving up root can't be undone, so it happens in a child and the parent keeps its rights. Test
  // assertions made in the child would not reach the parent, so the exit status carries the
  // result.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (getuid() == 0 && setuid(65534) != 0) _exit(10);
    LogCapture log;
    SqliteSettingsStore store(dir.Path());
    // One bit per check, so failures can be told apart when several happen: 5 means persistent (1)
    // and values lost (4).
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
  // Comes before the assertions, which may leave the test early and would leave the folder without
  // write permission.
  fs::permissions(dir.Path(), fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1 persistent, 2 no error line, 4 values lost, 8 write lost";
  SqliteSettingsStore after(dir.Path());
  EXPECT_EQ(after.GetInt("UnlockLevel3", 0), 1) << "the file itself is untouched";
}

// A writer child acknowledges each write through a pipe once the call has
// returned; the parent kills it at a random point. Every acknowledged write must
// be there afterwards, in a file that passes SQLite's own integrity check.
TEST(SqliteSettingsStore, AcknowledgedWritesSurviveSigkill) {
  TempDir dir;
  std::mt19937 random(20240611);
  constexpr int runs = 30;
  std::vector<std::pair<std::string, std::int32_t>> acknowledged;

  // The runs share one file, so from the second on the writer opens what a killed one left behind.
  for (int run = 0; run < runs; ++run) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      // Opened after the fork, because an SQLite connection must not be carried into a child
      // process.
      SqliteSettingsStore store(dir.Path());
      for (std::int32_t i = 0;; ++i) {
        std::string key = "run" + std::to_string(run) + "_" + std::to_string(i);
        store.SetInt(key, i * 7 + run);
        store.SetString(key, "text " + std::to_string(i));
        // Sent after both calls have returned, so one index vouches for the int and the text
        // alike.
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    // The parent's copy of the write end has to go, or the reads below would never see the end of
    // the pipe and the last loop would hang.
    close(fds[1]);
    const int killAfter = std::uniform_int_distribution<int>(1, 40)(random);
    int seen = 0;
    std::int32_t index = 0;
    while (seen < killAfter && read(fds[0], &index, sizeof index) == sizeof index) ++seen;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(fds[0], &index, sizeof index) == sizeof index) ++seen;  // acks sent before the kill
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in run " << run;
    // Indices arrive in order from 0, so the count alone tells which writes were acknowledged. The
    // formula must match the child's: run 2, index 3 gives run2_3 = 23.
    for (int i = 0; i < seen; ++i) acknowledged.emplace_back("run" + std::to_string(run) + "_" + std::to_string(i), i * 7 + run);
  }

  {
    LogCapture log;
    SqliteSettingsStore store(dir.Path());
    EXPECT_TRUE(log.Errors().empty());
    // A write cut off before its acknowledgement may be there or not, and is not checked.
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
        // Zero asks for the next row. A sound file gives the single row "ok"; otherwise rows
        // describe the problems and the last one stays. If the query itself fails, the verdict
        // stays empty and the check below fails too.
        return 0;
      },
      &verdict, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(verdict, "ok");
}

}  // namespace
}  // namespace engine
