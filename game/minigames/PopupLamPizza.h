#pragma once
// The pizza popup of snack time.
// A panel that grows out of a point when first switched on; each ingredient
// control (called by name) celebrates and shows the next hidden piece of its
// kind (meat, vegetables, extras: independent, in any order; a full kind only
// celebrates). When every kind is full the done button wakes (BtDone,
// optional); ClosePopup (called by name from it) switches both pizzas on,
// shrinks the panel with a turn, wakes Justin's pizza, zooms the view back and
// removes the popup. The popup never decides by itself that the pizza is
// finished. One bowl's pointing hand shows at a time (BowlHints, in the order
// meat, vegetables, extras): the first bowl whose kind is not yet full, so the
// hand moves on as the pizza fills. The pizzas served (ServedPizzas) carry the
// toppings the child put on.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class EffDoneAction;
class SoundEffect;

class PopupLamPizza : public engine::Component {
 public:
  engine::ObjectRef root;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effmanager;
  engine::Ref<BabyControl> babycontrol;
  engine::ObjectRef Zoom;  // carries ZoomLv5
  engine::AudioClip zoomout, zoomin;
  std::vector<engine::ObjectRef> NguyenlieuThit;
  std::vector<engine::ObjectRef> NguyenlieuRau;
  std::vector<engine::ObjectRef> NguyenlieuPhugia;
  engine::ObjectRef PizzaForJustin;  // carries ActiveToPlay
  engine::ObjectRef PizzaForBella;
  engine::ObjectRef BtDone;  // carries ActiveToPlay; woken once every kind is full
  std::vector<engine::ObjectRef> BowlHints;
  // The pizzas served from this one (on the counter, in the children's
  // hands): each has a child of the same name for every piece, shown at the
  // close as the piece is on the pizza the child made.
  std::vector<engine::ObjectRef> ServedPizzas;
  int indexThitShowCurrent = 0;
  int indexRauShowCurrent = 0;
  int indexPhugiaShowCurrent = 0;

  void Awake() override;
  void Start() override;
  void ShowNguyenlieuThit();
  void ShowNguyenlieuRau();
  void ShowNguyenlieuPhugia();
  // A second close while the panel shrinks is ignored.
  void ClosePopup();
  void CloseDone();

  static void Reflect(engine::TypeBuilder<PopupLamPizza>& t);

 private:
  void AddPiece(std::vector<engine::ObjectRef>& pieces, int& shown);
  void ShowNextBowlHint();
  void ServeAsMade();
  bool closing = false;
  bool doneWoken = false;
};

}  // namespace game
