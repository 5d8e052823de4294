/*
 * Turns layer names into draw positions, through a name list and a map that must change together.
 */
#include "engine/render/SortingLayers.h"

namespace engine {

const std::vector<std::string>& DefaultSortingLayers() {
  static const std::vector<std::string> names{"BG", "Default", "Item", "Particle"};
  return names;
}

SortingLayers::SortingLayers() { Set({}); }

void SortingLayers::Set(const std::vector<std::string>& list) {
  names = list.empty() ? DefaultSortingLayers() : list;
  index.clear();
  // emplace keeps a duplicate's first position: "A", "B", "A" gives A 0 and B 1.
  for (std::size_t i = 0; i < names.size(); ++i) index.emplace(names[i], static_cast<int>(i));
}

int SortingLayers::Index(std::string_view name) {
  // An empty name is the "Default" layer, as on a freshly added renderer.
  std::string key(name.empty() ? std::string_view("Default") : name);
  if (auto it = index.find(key); it != index.end()) return it->second;
  // With the four default layers, the first unknown name gets 4.
  names.push_back(key);
  int i = static_cast<int>(names.size()) - 1;
  index.emplace(std::move(key), i);
  return i;
}

}  // namespace engine
