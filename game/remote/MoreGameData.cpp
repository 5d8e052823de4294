#include "game/remote/MoreGameData.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonLimit.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace game {

namespace {
using ordered = nlohmann::ordered_json;

// A kept value that had to be changed to be usable: said with the key it is under.
void Converted(std::size_t game, const char* key, const std::string& what) {
  engine::Log::Warning("more-games list: game " + std::to_string(game + 1) + ": \"" + key + "\" " + what);
}

// An icon: a picture the game ships ("asset:NAME") or an http or https
// address; the store link: what the device opens. Both in plain address text.
bool UsableIcon(const std::string& uri) {
  if (uri.starts_with("asset:")) return engine::IsPlainAddressText(uri);
  return (uri.starts_with("http://") || uri.starts_with("https://")) && engine::IsOpenableUrl(uri);
}

// Cuts at a character boundary, never inside a UTF-8 sequence.
std::string Clip(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text;
}

bool UsableLink(const std::string& uriLink) { return engine::IsOpenableUrl(uriLink); }

// An empty address stays empty (no icon, no link); one the rule refuses
// becomes empty, with a warning saying what was expected.
std::string Address(std::size_t game, const char* key, std::string text, bool (*usable)(const std::string&),
                    const char* expected) {
  if (text.empty()) return text;
  if (text.size() > kMaxAddressLength) {
    Converted(game, key, "is longer than " + std::to_string(kMaxAddressLength) + " bytes; left empty");
    return {};
  }
  if (!usable(text)) {
    Converted(game, key, std::string("is not ") + expected + " in plain ASCII; left empty");
    return {};
  }
  return text;
}

bool Refuse(std::string& error, std::string why) {
  error = std::move(why);
  engine::Log::Warning("more-games list refused: " + error);
  return false;
}
}  // namespace

bool ParseRootData(const std::string& text, RootData& out, std::string& error) {
  if (text.size() > kMaxListBytes)
    return Refuse(error, "the list is " + std::to_string(text.size()) + " bytes, more than " + std::to_string(kMaxListBytes));
  // The list is three levels deep: the shared reader refuses anything nested
  // deeper than a few levels before any tree of it is built.
  nlohmann::json doc = engine::ParseJson(text, &error, kMaxListDepth);
  if (doc.is_discarded()) return Refuse(error, error);
  auto list = doc.is_object() ? doc.find("moreDatas") : doc.end();
  if (!doc.is_object() || list == doc.end() || !list->is_array()) return Refuse(error, "no \"moreDatas\" list");
  if (list->size() > kMaxGames)
    return Refuse(error, std::to_string(list->size()) + " games, more than " + std::to_string(kMaxGames));
  RootData parsed;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& entry = (*list)[i];
    std::string game = "game " + std::to_string(i + 1);
    if (!entry.is_object()) return Refuse(error, game + " is not an object");
    // Each of the three is a text: a list with anything else is not of the
    // format, and none of it is shown or kept.
    std::string fields[3];
    const char* keys[3] = {"name", "uri", "uriLink"};
    for (int k = 0; k < 3; ++k) {
      auto it = entry.find(keys[k]);
      if (it == entry.end()) return Refuse(error, game + " has no \"" + keys[k] + "\"");
      if (!it->is_string()) return Refuse(error, game + ": \"" + keys[k] + "\" is not a text");
      fields[k] = it->get<std::string>();
    }
    std::string name = Clip(fields[0], kMaxNameLength);
    if (name.size() != fields[0].size())
      Converted(i, "name", "is longer than " + std::to_string(kMaxNameLength) + " bytes; cut");
    parsed.moreDatas.push_back(
        {std::move(name), Address(i, "uri", fields[1], &UsableIcon, "an http or https address or a bundled picture"),
         Address(i, "uriLink", fields[2], &UsableLink, "an http, https or market address")});
  }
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
