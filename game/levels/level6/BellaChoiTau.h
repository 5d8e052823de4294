#pragma once
// Level 6, Bella's wish for a train (on Bella, with a BabyControl).
// Her bubble shows, and 2 s later it makes way for the train puzzle. When the
// train is built she smiles and 2 s later the level's finish popup opens.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/minigames/PopupDone.h"

namespace game {

class FinishScreen;

class BellaChoiTau : public engine::Component, public PopupDone {
 public:
  engine::ObjectRef mythink;  // Bella's thought bubble
  engine::ObjectRef popup;    // carries PopupGhepTau
  engine::Ref<FinishScreen> finishsc;

  void ShowThink();
  void ShowThinkDone();
  void Smile();
  void PopupFinished() override { Smile(); }  // its popup is done

  static void Reflect(engine::TypeBuilder<BellaChoiTau>& t);
};

}  // namespace game
