/*
 * Turns the JSON text of a games list into RootData and back. ParseRootData checks the size, the
 * shape and the number of entries in that order, and gives up at the first failure. Single fields
 * are treated more gently: Text, Address and Clip blank or shorten a bad value and the entry stays
 * in the list.
 */
#include "game/remote/MoreGameData.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonLimit.h"

namespace game {

namespace {
using ordered = nlohmann::ordered_json;

std::string Text(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Address(const nlohmann::json& entry, const char* key) {
  std::string text = Text(entry, key);
  if (text.size() > kMaxAddressLength) return {};
  // The bytes are read as unsigned so that those from 0x80 up are not negative and caught by the
  // 0x20 test; they pass.
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\\') return {};
  return text;
}

// Cuts at a character boundary, never inside a UTF-8 sequence.
std::string Clip(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // The early return above guarantees that text[cut] exists. With bytes = 60 and a two-byte
  // character at 59 and 60, text[60] is a continuation byte, so cut steps back to 59 and the whole
  // character is dropped.
  std::size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text;
}
}  // namespace

bool ParseRootData(const std::string& text, RootData& out, std::string& error) {
  // The limit is 65536 bytes, and a text of exactly that size still passes.
  if (text.size() > kMaxListBytes) {
    error = "the list is " + std::to_string(text.size()) + " bytes, more than " + std::to_string(kMaxListBytes);
    return false;
  }
  // The list is three levels deep: the shared reader refuses anything nested
  // deeper than a few levels before any tree of it is built.
  nlohmann::json doc = engine::ParseJson(text, &error, kMaxListDepth);
  if (doc.is_discarded()) return false;
  auto list = doc.is_object() ? doc.find("moreDatas") : doc.end();
  if (!doc.is_object() || list == doc.end() || !list->is_array()) {
    error = "no \"moreDatas\" list";
    return false;
  }
  if (list->size() > kMaxGames) {
    error = std::to_string(list->size()) + " games, more than " + std::to_string(kMaxGames);
    return false;
  }
  RootData parsed;
  for (const auto& entry : *list) {
    if (!entry.is_object()) {
      error = "an entry of \"moreDatas\" is not an object";
      return false;
    }
    parsed.moreDatas.push_back({Clip(Text(entry, "name"), kMaxNameLength), Address(entry, "uri"), Address(entry, "uriLink")});
  }
  // Moved only after the last entry has passed, so every failure return above leaves out
  // untouched.
  out = std::move(parsed);
  return true;
}

std::string ToJson(const RootData& root) {
  // ordered_json keeps keys in the order they are inserted, so the assignments below fix their
  // order in the text.
  ordered doc;
  doc["moreDatas"] = ordered::array();
  for (const auto& d : root.moreDatas) {
    ordered entry;
    entry["name"] = d.name;
    entry["uri"] = d.uri;
    entry["uriLink"] = d.uriLink;
    doc["moreDatas"].push_back(std::move(entry));
  }
  return doc.dump();
}

}  // namespace game
