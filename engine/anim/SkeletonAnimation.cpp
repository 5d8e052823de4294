/*
 * Plays clips picked by name from a table that ReadField fills at load time. PlayAnim looks the
 * name up and restarts the one ClipPlayer; Animate advances it, forwards the clip's events to the
 * object and samples the pose. Each successful PlayAnim bumps `generation`, which is how a running
 * step notices that an event handler has switched clips.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

const AnimClip* AnimClipTable::Find(const std::string& name) const {
  for (auto& [n, clip] : entries)
    if (n == name) return clip.get();
  return nullptr;
}

void ReadField(const Json& j, AnimClipTable& out, LoadContext& ctx) {
  // Cleared before the type check, so a value of the wrong kind leaves an empty table, not the
  // previous one.
  out.entries.clear();
  if (!j.is_object()) {
    ctx.Error("expected an object of animation name -> clip name");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_string()) {
      ctx.Error("animation \"" + it.key() + "\": expected a clip name");
      continue;
    }
    std::string error;
    auto clip = LoadAnimClip(it.value().get<std::string>(), &error);
    if (!clip) ctx.Error("animation \"" + it.key() + "\": " + error);
    // A clip that failed to load still gets an entry, holding null. Lookup then returns null for
    // it, just as for a name that is not listed.
    out.entries.emplace_back(it.key(), std::move(clip));
  }
}

void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& t) {
  t.Field("clips", &SkeletonAnimation::clips);
  t.Field("animation", &SkeletonAnimation::animation);
  t.Field("loop", &SkeletonAnimation::loop);
  t.Field("speed", &SkeletonAnimation::speed);
  t.Method("PlayAnim", &SkeletonAnimation::PlayAnim);
}

std::shared_ptr<const AnimClip> SkeletonAnimation::Lookup(const std::string& name) const {
  for (auto& [n, clip] : clips.entries)
    if (n == name) return clip;
  return nullptr;
}

void SkeletonAnimation::Awake() {
  AnimPlayer::Awake();
  // Looked up first so that an object without the default animation wakes quietly; PlayAnim would
  // log an error.
  if (Lookup(animation)) PlayAnim(animation);
}

void SkeletonAnimation::PlayAnim(std::string name) {
  auto clip = Lookup(name);
  if (!clip) {
    Log::Error("SkeletonAnimation on \"" + Object().Name() + "\": no animation \"" + name + "\"");
    return;
  }
  currentName = std::move(name);
  // `loop` is handed over only here, so changing it during a clip takes effect at the next
  // PlayAnim.
  player.Start(std::move(clip), loop);
  ++generation;
}

float SkeletonAnimation::ClipLength(const std::string& name) const {
  auto clip = Lookup(name);
  return clip ? clip->length : 0.f;
}

bool SkeletonAnimation::IsPlaying() const { return player.Clip() && !player.Finished() && IsActiveAndEnabled(); }

void SkeletonAnimation::Animate(float dt) {
  // Made in code, it woke before its clips were set.
  if (!player.Clip() && currentName.empty() && Lookup(animation)) PlayAnim(animation);
  unsigned startedAs = generation;
  player.Advance(dt * std::max(0.f, speed), [this, startedAs](const AnimEvent& e) {
    Object().SendMessage(e.method, e.arg);
    // Replaying the same name also changes `generation`, so the remaining events of the old pass
    // are dropped in that case too.
    return !IsDestroyed() && IsActiveAndEnabled() && generation == startedAs;
  });
  // If a handler switched clips, the new clip's first frame is shown in this same step, since
  // Start put the play head at 0.
  if (!IsDestroyed() && IsActiveAndEnabled()) player.Sample(Object());
}

std::vector<std::shared_ptr<const AnimClip>> SkeletonAnimation::DeclaredClips() const {
  std::vector<std::shared_ptr<const AnimClip>> out;
  for (auto& [n, clip] : clips.entries)
    if (clip && std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
  return out;
}

}  // namespace engine
