/*
 * Stateless helpers for rub steps. Those that act on an optional object, clip or template quietly
 * do nothing when it is missing, so a step can call them without testing first.
 */
#include "game/interaction/RubParts.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/ObjectParts.h"
#include "game/base/SceneSounds.h"
#include "game/base/Settings.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"

namespace game {

// The empty result keeps a missing sprite apart from a real alpha of 0, which a caller's threshold
// test would take for a faded piece.
std::optional<float> NudgeAlpha(engine::GameObject& object, float delta) {
  auto* sprite = object.GetComponent<engine::SpriteRenderer>();
  if (!sprite) return std::nullopt;
  sprite->color.a += delta;
  return sprite->color.a;
}

bool NoneLeft(const engine::GameObject& anyInWorld, std::string_view name) {
  return anyInWorld.GetWorld().FindByName(name) == nullptr;
}

void PlayFinishSound(const engine::GameObject& self, const engine::ObjectRef& soundPlayer) {
  if (PraisePlayer* praise = PraisePlayer::On(soundPlayer.Get(), self.GetWorld())) praise->PlayAudioFinishAction();
}

// The sound setting is read only when the clip is about to start, so a loop already playing is not
// stopped from here.
void PlaySoundIfOn(engine::GameObject& object, const engine::AudioClip& clip, bool looped) {
  if (!ClipSet(clip) || !SoundAllowed()) return;
  if (looped) PlayClipLooped(object, clip, 1.f);
  else PlayClipOnce(object, clip, 1.f);
}

engine::GameObject* SpawnAt(const engine::TemplateRef& effect, engine::Vec2 worldPoint) {
  if (effect.Empty()) return nullptr;
  engine::GameObject* copy = engine::Instantiate(effect, worldPoint);
  if (copy) copy->SetRotation(0);
  return copy;
}

void WakeStep(const engine::ObjectRef& step) {
  if (engine::GameObject* object = step.Get())
    if (auto* active = object->GetComponent<ActiveToPlay>()) active->Active();
}

DrapItem* DrapOf(const engine::ObjectRef& tool) {
  engine::GameObject* object = tool.Get();
  return object ? object->GetComponent<DrapItem>() : nullptr;
}

// Accepts null, so the result of DrapOf can be passed straight in.
void SendToolHome(DrapItem* drap, bool destroyHint) {
  if (!drap) return;
  drap->Land(DrapItem::LandAt::HomeGliding, destroyHint);
}

}  // namespace game
