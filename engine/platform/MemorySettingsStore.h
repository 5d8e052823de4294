/*
 * Ints and texts sit in two separate maps, so a write to one leaves the other's value under the
 * same key alone. Entries() copies both maps in the form the second constructor takes, which lets
 * one store begin where another stood.
 */
#pragma once
// Test double: the same contract as the SQLite store, kept in memory.
#include <map>

#include "engine/platform/SettingsStore.h"

namespace engine {

class MemorySettingsStore final : public SettingsStore {
 public:
  MemorySettingsStore() = default;
  explicit MemorySettingsStore(const SettingsEntries& start) : ints(start.ints), texts(start.texts) {}
  std::int32_t GetInt(std::string_view key, std::int32_t def) override {
    auto it = ints.find(key);
    return it == ints.end() ? def : it->second;
  }
  void SetInt(std::string_view key, std::int32_t value) override { ints.insert_or_assign(std::string(key), value); }
  std::string GetString(std::string_view key, std::string_view def) override {
    auto it = texts.find(key);
    return it == texts.end() ? std::string(def) : it->second;
  }
  void SetString(std::string_view key, std::string_view value) override {
    texts.insert_or_assign(std::string(key), std::string(value));
  }
  bool HasKey(std::string_view key) override { return ints.contains(key) || texts.contains(key); }
  void DeleteKey(std::string_view key) override {
    // Looked up first and erased by iterator, because std::map::erase takes a string_view as a key
    // only from C++23 on.
    if (auto it = ints.find(key); it != ints.end()) ints.erase(it);
    if (auto it = texts.find(key); it != texts.end()) texts.erase(it);
  }
  SettingsEntries Entries() override { return {ints, texts}; }
  void Flush() override {}

 private:
  // std::less<> lets find() and contains() compare a string_view directly; a std::string is built
  // only for writes.
  std::map<std::string, std::int32_t, std::less<>> ints;
  std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace engine
