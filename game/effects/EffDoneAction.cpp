/*
 * Drops a randomly picked effect at another object's position.
 */
#include "game/effects/EffDoneAction.h"

#include "engine/core/Random.h"

namespace game {

engine::GameObject* EffDoneAction::CreatEff(engine::GameObject* TransformEff) {
  if (!TransformEff || effs.empty()) return nullptr;
  int index = engine::Random::Range(0, static_cast<int>(effs.size()));
  // Only the position is taken over; the copy's rotation is then set to 0, however the target is
  // turned.
  engine::GameObject* copy = engine::Instantiate(effs[static_cast<std::size_t>(index)], TransformEff->Position());
  if (copy) copy->SetLocalRotation(0);
  return copy;
}

void EffDoneAction::Reflect(engine::TypeBuilder<EffDoneAction>& t) {
  t.Field("effs", &EffDoneAction::effs);
  // Registers the wrapper that returns nothing under the public name, so calls by name do not deal
  // with the returned copy.
  t.Method("CreatEff", &EffDoneAction::CreatEffByName);
}

}  // namespace game
