#pragma once
// The browser build's settings store.
// The page's localStorage, one entry per value under "<store>/i/<key>" or
// "<store>/t/<key>", so ints and texts stay apart and two stores share one
// origin.
//
// Why localStorage and not SQLite on a persistent file system: its writes are
// synchronous and handed to the browser's own process before setItem returns,
// so an acknowledged write survives a reload and a killed tab. A file system
// in IndexedDB is flushed asynchronously, and a tab killed between a write and
// its flush loses the write.
//
// A storage the browser refuses (private mode, storage off), a full one (a
// write the quota turns down) and an entry that does not read as what it
// should hold each give an error line; the store then answers from memory for
// the run, so the game runs on from its defaults and its own writes.
#include <set>
#include <string>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

class WebStorageSettingsStore final : public SettingsStore {
 public:
  explicit WebStorageSettingsStore(std::string storeName = "settings");

  std::int32_t GetInt(std::string_view key, std::int32_t def) override;
  void SetInt(std::string_view key, std::int32_t value) override;
  std::string GetString(std::string_view key, std::string_view def) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  SettingsEntries Entries() override;
  void Flush() override {}

  // False when the browser refused the storage: nothing will survive the run.
  bool IsPersistent() const { return persistent; }

 private:
  std::string Entry(char kind, std::string_view key) const;

  std::string prefix;
  bool persistent = false;
  // A refused store's values, and the keys whose write the browser turned
  // down (the whole key, from then on): the run reads back what it wrote.
  MemorySettingsStore memory;
  std::set<std::string, std::less<>> toldBroken;  // keys whose broken value was reported
};

}  // namespace engine
