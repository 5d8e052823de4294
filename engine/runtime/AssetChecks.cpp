#include "engine/runtime/AssetChecks.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/JsonLimit.h"
#include "engine/core/Paths.h"

namespace engine {

std::vector<std::string> CheckManifest() {
  std::vector<std::string> faults;
  auto path = Paths::FindAsset("manifest.json");
  if (!path) return faults;  // assets not built: images and sounds are looked up by file name
  const std::string label = path->string();
  std::ifstream in(*path);
  std::string error;
  Json j = ParseJson(in, &error);
  if (j.is_discarded()) return {label + ": not valid JSON (" + error + ")"};
  if (!j.is_object()) return {label + ": not a JSON object"};

  const char* const sections[] = {"images", "audio"};
  for (auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* s : sections) known = known || key == s;
    if (!known) faults.push_back(label + ": unknown key \"" + key + "\"");
  }
  for (const char* section : sections) {
    auto it = j.find(section);
    if (it == j.end()) continue;
    if (!it->is_object()) {
      faults.push_back(label + ": \"" + section + "\" must map names to entries");
      continue;
    }
    for (auto& [name, entry] : it->items()) {
      std::string where = label + ": " + section + " \"" + name + "\"";
      if (!Paths::IsInsideRoots(name)) faults.push_back(where + ": the name leaves the asset roots");
      if (!entry.is_object()) {
        faults.push_back(where + ": an entry is an object with \"file\"");
        continue;
      }
      // "file", and "small" (the same drawing at fewer pixels), name files under the roots.
      // (The entry is passed in: clang 14, the browser build's, cannot capture a structured binding.)
      auto checkFile = [&](const Json& e, const char* key, bool required) {
        auto file = e.find(key);
        if (file == e.end() && !required) return;
        if (file == e.end() || !file->is_string()) {
          faults.push_back(where + ": no \"" + key + "\" text");
        } else if (!Paths::IsInsideRoots(file->get<std::string>())) {
          faults.push_back(where + ": file \"" + file->get<std::string>() + "\" leaves the asset roots");
        } else if (!Paths::FindAsset(file->get<std::string>())) {
          faults.push_back(where + ": file \"" + file->get<std::string>() + "\" not found");
        }
      };
      checkFile(entry, "file", true);
      checkFile(entry, "small", false);
      // Every other key is a measure (sizes, lengths, scales): a sane number.
      for (auto& [field, v] : entry.items()) {
        if (field == "file" || field == "small") continue;
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 1e6)
          faults.push_back(where + ": \"" + field + "\" must be a number from 0 to 1000000");
      }
    }
  }
  return faults;
}

}  // namespace engine
