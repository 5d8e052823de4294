#pragma once
// The level numbers of the level table the build was made from, in play order
// (by number), read from TINYDAY_LEVEL_TABLE ("level1,level7,...").
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace autoplaytest {

inline std::vector<int> BuiltLevels() {
  std::vector<int> levels;
  std::stringstream rows(TINYDAY_LEVEL_TABLE);
  for (std::string row; std::getline(rows, row, ',');)
    if (row.rfind("level", 0) == 0) levels.push_back(std::stoi(row.substr(5)));
  std::sort(levels.begin(), levels.end());
  return levels;
}

}  // namespace autoplaytest
