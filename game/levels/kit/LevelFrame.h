#pragma once
// LevelFrame: the frame every level scene stands in (home, replay and the finish popup's buttons).
//
// LevelFrame: the frame every level scene stands in (the root of the level skeleton,
// assets/templates/levels/Level.json): the in-level home and replay buttons and
// the finish popup's buttons, all set by the level's number. Replay reloads
// the level at once (no loading scene, no advert); next goes on to the next
// built level (level + 1, or past levels whose scenes do not exist yet) through
// the shell's usual way in (unlock, loading scene, advert). When no level
// follows (the last row of the level table) the next button hides itself
// rather than lead nowhere. Its fields name the frame's own parts, so the
// level kit reaches them by type, not by object name.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class EffDoneAction;

class LevelFrame : public engine::Component {
 public:
  int level = 0;               // this level's number, a row of the level table
  engine::ObjectRef nextButton;   // the finish popup's next-level button
  engine::Ref<EffDoneAction> effects;  // the completion effects ("EffManager")
  engine::ObjectRef promptVoice;       // the source spoken prompts use by default ("PromptVoice")

  void Home();
  void Replay();
  // The next-level button's way on, after the connectivity gate (NextLevelHelper).
  void PlayNext();

  void Awake() override;
  // The frame of the scene `world` shows; null outside a level.
  static LevelFrame* Of(const engine::World& world);
  static void Reflect(engine::TypeBuilder<LevelFrame>& t);
};

}  // namespace game
