/*
 * Runs the brushing step from its start to the hand-over to the cup. Start sets the mouth, the
 * sound and the character going together, and DoneAction undoes the character's pose and the sound
 * before it celebrates and switches the cup on. Every linked object is optional: a missing one
 * only drops its own part.
 */
#include "game/levels/level1/ActionDanhrang.h"

#include "engine/core/World.h"
#include "game/characters/CharControl.h"
#include "game/characters/Mouth.h"
#include "game/effects/EffDoneAction.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level1/Level1Sound.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
// Null covers both a missing object and one without a CharControl, so callers need one check.
CharControl* Character(const engine::ObjectRef& o) {
  auto* g = o.Get();
  return g ? g->GetComponent<CharControl>() : nullptr;
}
}  // namespace

void ActionDanhrang::Start() {
  if (auto* m = mouth.Get()) m->mstate = Mouth::MyState::_HaMom;
  PlayLoopIfQuiet(Object(), audio_brushteeth);
  if (auto* c = Character(charControl)) c->DanhRang();
}

void ActionDanhrang::ShowBubble() {
  if (auto* b = Bubbleeff.Get()) b->SetActive(true);
}

void ActionDanhrang::DoneAction() {
  if (auto* c = Character(charControl)) c->Stand();
  StopLoop(Object());
  if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  if (auto* e = effmanager.Get()) e->CreatEff(&Object());
  if (auto* cup = Cocnuoc.Get()) cup->SetActive(true);
  // Destroying comes last because the effect is placed at this object, and the steps above still
  // use it.
  GetWorld().Destroy(&Object());
}

void ActionDanhrang::Reflect(engine::TypeBuilder<ActionDanhrang>& t) {
  t.Field("mouth", &ActionDanhrang::mouth);
  t.Field("Bubbleeff", &ActionDanhrang::Bubbleeff);
  t.Field("soundplay", &ActionDanhrang::soundplay);
  t.Field("effmanager", &ActionDanhrang::effmanager);
  t.Field("audio_brushteeth", &ActionDanhrang::audio_brushteeth);
  t.Field("Cocnuoc", &ActionDanhrang::Cocnuoc);
  t.Field("charControl", &ActionDanhrang::charControl);
  t.Method("ShowBubble", &ActionDanhrang::ShowBubble);
  t.Method("DoneAction", &ActionDanhrang::DoneAction);
}

}  // namespace game
