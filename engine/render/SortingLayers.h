#pragma once
// Draw order of sorting layers.
// Without a list from the scene the order is "BG", "Default", "Item",
// "Particle" (backgrounds behind everything). A scene that declares its own
// list replaces it. Names in neither list draw after the known ones, in the
// order they were first seen.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  SortingLayers();
  // An empty list restores the default order.
  void Set(const std::vector<std::string>& names);
  int Index(std::string_view name);
  const std::vector<std::string>& Names() const { return names; }

 private:
  std::vector<std::string> names;
  std::unordered_map<std::string, int> index;
};

const std::vector<std::string>& DefaultSortingLayers();

}  // namespace engine
