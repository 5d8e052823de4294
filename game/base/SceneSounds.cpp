#include "game/base/SceneSounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

namespace {
// The names of these two objects are the scenes' contract with the shell
// (assets/scenes/Boot.json, assets/templates/shell/SoundPlayer.json and the
// level frame), written here once.
constexpr const char* kMusicObject = "BG";
constexpr const char* kScenePlayerObject = "BGScreen";

template <class T> T* On(const engine::World& world, const char* name) {
  engine::GameObject* object = world.FindByName(name);
  return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

TouchSoundPlayer* TouchSoundPlayer::Find(const engine::World& world) {
  return game::On<TouchSoundPlayer>(world, kMusicObject);
}

PraisePlayer* PraisePlayer::Find(const engine::World& world) {
  return game::On<PraisePlayer>(world, kScenePlayerObject);
}

PraisePlayer* PraisePlayer::On(const engine::GameObject* player, const engine::World& world) {
  if (player)
    if (auto* own = player->GetComponent<PraisePlayer>()) return own;
  return Find(world);
}

PraisePlayer* PraiseOf(const engine::ObjectRef& player) {
  engine::GameObject* object = player.Get();
  return object ? object->GetComponent<PraisePlayer>() : nullptr;
}

}  // namespace game
