#pragma once
// Route: the scenes the shell moves between and the level numbers of the level table.
//
// The scenes the shell moves between, and the level numbers (1 .. kLevelCount,
// from the level table) that its per-level operations are stamped out for.
#include <functional>
#include <string>
#include <utility>

namespace game {

// The rows of the level table (game/levels/LevelTable.cmake), which the build
// passes in: a level added there is a level here, with no second list to keep.
inline constexpr int kLevelCount = TINYDAY_LEVEL_COUNT;
static_assert(kLevelCount >= 1, "the level table has at least one row");

// "Play1" .. "PlayN".
std::string LevelSceneName(int level);
// The level's card on the level select screen, "levels/levelN/select_card" (the
// level's own art folder brings it).
std::string LevelCardSprite(int level);
// Whether the level's scene file is there. A level button for a level not
// built yet must leave everything as it was (no unlock, no key, no banner).
bool LevelSceneExists(int level);
// The level that follows `level` on a child's way through the day: the next one
// whose scene is built, so levels still to come are stepped over rather than
// ending the day early; 0 when none follows. `built` says which exist.
int NextBuiltLevel(int level, const std::function<bool(int)>& built = LevelSceneExists);
// The line said when it is not, and nothing else happens.
void ReportMissingLevel(int level);
// Ends the current scene at the end of this frame.
void LoadScene(const std::string& name);

// Calls f(std::integral_constant<int, N>{}) for N = 1 .. kLevelCount, so one
// member template serves every "PlayGameN"-style operation.
template <class F>
void ForEachLevel(F&& f) {
  [&]<int... I>(std::integer_sequence<int, I...>) {
    (f(std::integral_constant<int, I + 1>{}), ...);
  }(std::make_integer_sequence<int, kLevelCount>{});
}

}  // namespace game
