/*
 * Keeps integer and text settings in the browser's localStorage, each under a name built from the
 * store's prefix, a kind letter and the key. The constructor probes the storage once, and if it is
 * refused all reads and writes go to the memory store. Otherwise a write the browser rejects puts
 * that key in memory, and later reads look there first. Entries merges both places, with memory
 * winning.
 */
#include "engine/platform/WebStorageSettingsStore.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Each answer is a text the caller frees, or null: null from Probe and Set is
// success, from Get a missing entry.
// clang-format off
EM_JS(char*, WebStorageProbe, (), {
  var text = null;
  try {
    // Reading window.localStorage can itself throw when the browser blocks storage, so it sits
    // inside the try.
    var s = window.localStorage;
    if (!s) text = "the browser has no localStorage";
    else s.getItem("tinyday-probe");
  } catch (e) {
    text = String(e && e.name ? e.name + ": " + e.message : e);
  }
  if (text === null) return 0;
  var n = lengthBytesUTF8(text) + 1, p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});
// An entry holding empty text comes back as an allocated empty string, not null, so it still
// counts as present.
EM_JS(char*, WebStorageGet, (const char* key), {
  var v = null;
  try { v = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { v = null; }
  if (v === null) return 0;
  var n = lengthBytesUTF8(v) + 1, p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});
// A full quota makes setItem throw; the error's name and message become the text the caller logs.
EM_JS(char*, WebStorageSet, (const char* key, const char* value), {
  var text = null;
  try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); }
  catch (e) { text = String(e && e.name ? e.name + ": " + e.message : e); }
  if (text === null) return 0;
  var n = lengthBytesUTF8(text) + 1, p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});
EM_JS(void, WebStorageRemove, (const char* key), {
  try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});
// Every entry under the prefix, as a JSON array of [key without prefix, value].
EM_JS(char*, WebStorageList, (const char* prefix), {
  var pre = UTF8ToString(prefix), out = [];
  try {
    // If the storage throws midway, the entries gathered so far are still returned; with none, the
    // text is an empty JSON array.
    var s = window.localStorage;
    for (var i = 0; i < s.length; ++i) {
      var k = s.key(i);
      if (k !== null && k.startsWith(pre)) out.push([k.substring(pre.length), s.getItem(k)]);
    }
  } catch (e) {}
  var text = JSON.stringify(out);
  var n = lengthBytesUTF8(text) + 1, p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});
// clang-format on

struct Freed {
  // The text was allocated with _malloc on the JavaScript side, so it has to be released with
  // free, not delete.
  void operator()(char* p) const { std::free(p); }
};
using JsText = std::unique_ptr<char, Freed>;

// The whole text must be one 32-bit number: "12" passes, "12px" fails because parsing stops at the
// p, and "3000000000" fails as out of range. After "12px" out already holds 12, so use it only
// when this returns true.
bool ParseInt(std::string_view text, std::int32_t& out) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

WebStorageSettingsStore::WebStorageSettingsStore(std::string storeName) : prefix("tinyday/" + storeName + "/") {
  JsText refused(WebStorageProbe());
  persistent = !refused;
  if (refused)
    Log::Error("settings: the browser refused its storage (" + std::string(refused.get()) + "); the " + storeName +
               " are kept for this visit only and start from their defaults");
}

// Kind 'i' with key "volume" gives the prefix followed by "i/volume". The kind letter lets an
// integer and a text share a key without overwriting each other, and Entries relies on this layout
// to split names again.
std::string WebStorageSettingsStore::Entry(char kind, std::string_view key) const {
  std::string e = prefix;
  e += kind;
  e += '/';
  e += key;
  return e;
}

std::int32_t WebStorageSettingsStore::GetInt(std::string_view key, std::int32_t def) {
  // Memory goes first because it holds a key only after the browser rejected a write, when the
  // stored value is out of date.
  if (memory.HasKey(key) || !persistent) return memory.GetInt(key, def);
  JsText stored(WebStorageGet(Entry('i', key).c_str()));
  if (!stored) return def;
  std::int32_t value = 0;
  if (ParseInt(stored.get(), value)) return value;
  // Said once a visit for each key: the game reads some keys every frame.
  if (toldBroken.insert(std::string(key)).second)
    Log::Error("settings: the stored \"" + std::string(key) + "\" is not a whole number (\"" + stored.get() +
               "\"); the default is used");
  return def;
}

void WebStorageSettingsStore::SetInt(std::string_view key, std::int32_t value) {
  if (!persistent) return memory.SetInt(key, value);
  JsText error(WebStorageSet(Entry('i', key).c_str(), std::to_string(value).c_str()));
  if (!error) {
    // A key that once failed is answered from memory for the rest of the visit.
    if (memory.HasKey(key)) memory.SetInt(key, value);
    return;
  }
  // The text under the same key stays readable: the memory copy takes both.
  if (!memory.HasKey(key)) {
    // Must happen before the SetInt below: once memory has the key, GetString stops asking the
    // browser and would miss the stored text.
    if (JsText text{WebStorageGet(Entry('t', key).c_str())}) memory.SetString(key, text.get());
  }
  memory.SetInt(key, value);
  Log::Error("settings: the browser did not keep \"" + std::string(key) + "\" (" + error.get() +
             "); it holds for this visit only");
}

std::string WebStorageSettingsStore::GetString(std::string_view key, std::string_view def) {
  if (memory.HasKey(key) || !persistent) return memory.GetString(key, def);
  JsText stored(WebStorageGet(Entry('t', key).c_str()));
  return stored ? std::string(stored.get()) : std::string(def);
}

void WebStorageSettingsStore::SetString(std::string_view key, std::string_view value) {
  if (!persistent) return memory.SetString(key, value);
  std::string text(value);
  JsText error(WebStorageSet(Entry('t', key).c_str(), text.c_str()));
  if (!error) {
    if (memory.HasKey(key)) memory.SetString(key, value);
    return;
  }
  if (!memory.HasKey(key)) {
    std::int32_t stored = 0;
    // The mirror of the step in SetInt: the stored integer moves along with the text, but only if
    // it parses.
    if (JsText i{WebStorageGet(Entry('i', key).c_str())}; i && ParseInt(i.get(), stored)) memory.SetInt(key, stored);
  }
  memory.SetString(key, value);
  Log::Error("settings: the browser did not keep \"" + std::string(key) + "\" (" + error.get() +
             "); it holds for this visit only");
}

bool WebStorageSettingsStore::HasKey(std::string_view key) {
  if (memory.HasKey(key) || !persistent) return memory.HasKey(key);
  JsText i(WebStorageGet(Entry('i', key).c_str()));
  if (i) return true;
  JsText t(WebStorageGet(Entry('t', key).c_str()));
  return t != nullptr;
}

void WebStorageSettingsStore::DeleteKey(std::string_view key) {
  // Cleared in memory too, or a key whose write once failed would still be found there after the
  // delete.
  memory.DeleteKey(key);
  if (!persistent) return;
  WebStorageRemove(Entry('i', key).c_str());
  WebStorageRemove(Entry('t', key).c_str());
}

SettingsEntries WebStorageSettingsStore::Entries() {
  SettingsEntries all;
  if (persistent) {
    JsText list(WebStorageList(prefix.c_str()));
    // With exceptions turned off, malformed JSON yields a discarded value that is not an array, so
    // the loop is skipped and only the memory entries remain.
    nlohmann::json rows = nlohmann::json::parse(list.get(), nullptr, false);
    if (rows.is_array())
      for (const auto& row : rows) {
        if (!row.is_array() || row.size() != 2 || !row[0].is_string() || !row[1].is_string()) continue;
        std::string name = row[0].get<std::string>(), value = row[1].get<std::string>();
        if (name.size() < 2 || name[1] != '/') continue;
        std::string key = name.substr(2);
        std::int32_t number = 0;
        // A malformed integer is left out without a log line here; GetInt is where it gets
        // reported.
        if (name[0] == 'i' && ParseInt(value, number)) all.ints[key] = number;
        else if (name[0] == 't') all.texts[key] = value;
      }
  }
  // What this visit holds in memory is newer than what the browser kept.
  SettingsEntries mine = memory.Entries();
  // Assigned after the browser's entries so that they overwrite them: with 3 stored and a rejected
  // write of 5, the result holds 5.
  for (auto& [k, v] : mine.ints) all.ints[k] = v;
  for (auto& [k, v] : mine.texts) all.texts[k] = v;
  return all;
}

}  // namespace engine
