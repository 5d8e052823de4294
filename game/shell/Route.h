#pragma once
// The scenes the shell moves between, and the ten level numbers that most of
// its per-level operations are stamped out for.
#include <functional>
#include <string>
#include <utility>

namespace game {

inline constexpr int kLevelCount = 10;

// "Play1" .. "Play10".
std::string LevelSceneName(int level);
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
// member template serves all ten "PlayGameN"-style operations.
template <class F>
void ForEachLevel(F&& f) {
  [&]<int... I>(std::integer_sequence<int, I...>) {
    (f(std::integral_constant<int, I + 1>{}), ...);
  }(std::make_integer_sequence<int, kLevelCount>{});
}

}  // namespace game
