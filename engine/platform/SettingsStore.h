#pragma once
// Persistent ints and texts by case-sensitive key.
// Ints and texts live apart: the same key may hold one of each. Every read
// names its default; every write is on disk when the call returns.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Every value a store holds, by key.
struct SettingsEntries {
  std::map<std::string, std::int32_t, std::less<>> ints;
  std::map<std::string, std::string, std::less<>> texts;
  bool operator==(const SettingsEntries&) const = default;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual std::int32_t GetInt(std::string_view key, std::int32_t def) = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view def) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  // Several texts in one write: a store on disk makes it one transaction (one
  // sync for all, and all or none after a crash).
  virtual void SetStrings(const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [key, value] : values) SetString(key, value);
  }
  // True when the key holds an int or a text.
  virtual bool HasKey(std::string_view key) = 0;
  // Removes both the int and the text under the key.
  virtual void DeleteKey(std::string_view key) = 0;
  // Everything stored, for a run that must start from the same values.
  virtual SettingsEntries Entries() = 0;
  // Writes are already durable; kept for callers that want to say so.
  virtual void Flush() = 0;
};

}  // namespace engine
