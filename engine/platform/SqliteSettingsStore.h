#pragma once
// The shipped settings store.
// One SQLite file in the data folder, WAL journal with full syncs, so a write
// that returned survives a killed process or a power cut. A file that cannot be
// opened or read (corrupt, locked, not a database) is set aside under a
// timestamped name, an error line says so, and a fresh file takes its place; if
// even that fails the store lives in memory for the run.
#include <filesystem>
#include <memory>

#include "engine/platform/SettingsStore.h"

namespace engine {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // `folder` defaults to Paths::DataDir(); `fileName` lets other services keep a
  // store of their own beside the game's settings.
  explicit SqliteSettingsStore(std::filesystem::path folder = {}, std::string fileName = "settings.db");
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  std::int32_t GetInt(std::string_view key, std::int32_t def) override;
  void SetInt(std::string_view key, std::int32_t value) override;
  std::string GetString(std::string_view key, std::string_view def) override;
  void SetString(std::string_view key, std::string_view value) override;
  void SetStrings(const std::vector<std::pair<std::string, std::string>>& values) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  SettingsEntries Entries() override;
  void Flush() override;

  const std::filesystem::path& FilePath() const;
  // False when the store fell back to memory (nothing will survive the run).
  bool IsPersistent() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
