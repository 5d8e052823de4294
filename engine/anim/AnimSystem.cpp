/*
 * Steps the registered animation players once per frame and checks animation data for the scene
 * checker and tools. Players are held by id and looked up again at each step, so no pointer
 * outlives its component. While a pass runs, removal only blanks an entry and additions go to the
 * end, which keeps the loop's indexes valid. The checking functions work from the clips that
 * components declare, or from all the files under anims/, and collect faults as text lines.
 */
#include "engine/anim/AnimSystem.h"

#include <algorithm>

#include "engine/anim/AnimController.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteBinding.h"
#include "engine/core/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Checker.h"
#include "engine/scene/SceneFile.h"

namespace engine {

void AnimSystem::Add(AnimPlayer& player) {
  // A player listed twice would be stepped twice a frame and run at double speed.
  if (std::find(players.begin(), players.end(), player.Id()) == players.end()) players.push_back(player.Id());
}

void AnimSystem::Remove(AnimPlayer& player) {
  auto it = std::find(players.begin(), players.end(), player.Id());
  if (it == players.end()) return;
  // Erasing during a pass would shift the later players down one place and make the loop skip one.
  // Animate drops the blanks at its end.
  if (stepping) *it = {};
  else players.erase(it);
}

std::size_t AnimSystem::PlayerCount() const {
  return static_cast<std::size_t>(std::count_if(players.begin(), players.end(), [](ObjectId id) { return bool(id); }));
}

void AnimSystem::Animate(float dt) {
  stepping = true;
  // The count is taken before the loop so that players added by a step wait for the next frame.
  // Indexes are used because such an addition may reallocate the vector.
  std::size_t count = players.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!players[i]) continue;
    auto* player = As<AnimPlayer>(world.FindComponent(players[i]));
    // An earlier player's step in the same pass may have destroyed or disabled this one, so its
    // state is tested just before its turn.
    if (player && !player->IsDestroyed() && player->IsActiveAndEnabled()) player->Animate(dt);
  }
  stepping = false;
  std::erase(players, ObjectId{});
}

AnimSystem* InstallAnim(World& world) {
  if (auto* existing = world.GetSystem<AnimSystem>()) return existing;
  // A binding set earlier is kept; the sprite binding is only the default.
  if (!GetAnimTargetBinding()) SetAnimTargetBinding(MakeSpriteBinding());
  return world.AddSystem<AnimSystem>(world);
}

void RegisterAnimTypes() {
  // Keeps a repeated call from adding the same object check again.
  static bool done = false;
  if (done) return;
  done = true;
  Registry::Register<Animator>("Animator");
  Registry::Register<SkeletonAnimation>("SkeletonAnimation");
  AddObjectCheck(CheckAnimationsOf);
}

// The clips are used without a null test, so DeclaredClips must return only loaded ones.
std::vector<AnimEventRef> AnimEventsOf(const Component& component) {
  std::vector<AnimEventRef> out;
  auto* player = dynamic_cast<const AnimPlayer*>(&component);
  if (!player) return out;
  for (auto& clip : player->DeclaredClips())
    for (const AnimEvent& e : clip->events) out.push_back({clip->name, e.method, e.time});
  return out;
}

void CheckAnimationsOf(const GameObject& object, std::vector<std::string>& faults) {
  for (auto& c : object.Components()) {
    auto* player = dynamic_cast<const AnimPlayer*>(c.get());
    if (!player) continue;
    std::string where = PathOf(object) + ": " + c->Type().name;
    for (auto& clip : player->DeclaredClips()) {
      for (const AnimEvent& e : clip->events) {
        // The method may belong to any component of the object, not just the player.
        bool found = std::any_of(object.Components().begin(), object.Components().end(),
                                 [&](const auto& r) { return r->Type().FindMethod(e.method) != nullptr; });
        if (!found)
          faults.push_back(where + ": clip \"" + clip->name + "\" calls \"" + e.method +
                           "\", which no component of the object has");
      }
      for (const AnimTrack& t : clip->tracks)
        if (!t.path.empty() && !object.FindChild(t.path))
          faults.push_back(where + ": clip \"" + clip->name + "\" animates \"" + t.path +
                           "\", which is not below the object");
    }
  }
}

std::vector<std::string> ValidateAnimationAssets() {
  std::vector<std::string> faults;
  const std::string suffix = ".controller";
  for (const std::string& name : Paths::ListAssets("anims", ".json")) {
    std::string error;
    // Names come without ".json", so "level9/toilet.controller" is a controller and is loaded as
    // "level9/toilet", because LoadAnimController adds the suffix itself.
    bool isController = name.size() > suffix.size() && name.ends_with(suffix);
    if (isController) {
      LoadAnimController(name.substr(0, name.size() - suffix.size()), &error);
    } else if (auto clip = LoadAnimClip(name, &error)) {
      // Sprite tracks name images as sprite fields do.
      for (const AnimTrack& track : clip->tracks)
        for (const AnimKey& key : track.keys) {
          // An empty name means no picture and needs no file.
          if (track.property != AnimProperty::Sprite || key.sprite.empty()) continue;
          std::string where = "anims/" + name + ".json: track \"" + track.path + "\": sprite \"" + key.sprite + "\"";
          if (!Paths::IsInsideRoots(key.sprite)) faults.push_back(where + " leaves the asset roots");
          else if (!ImageExists(key.sprite)) faults.push_back(where + ": no such image");
        }
    }
    if (error.empty()) continue;
    // One line per fault.
    std::size_t start = 0;
    while (start < error.size()) {
      // Searching for "; anims/" instead of "; " keeps a semicolon inside a fault from splitting
      // it. "anims/a.json: x; anims/a.json: y" gives two lines.
      std::size_t end = error.find("; anims/", start);
      faults.push_back(error.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      // Skips only the "; ", so the next line still begins with its file name.
      start = end + 2;
    }
  }
  return faults;
}

}  // namespace engine
