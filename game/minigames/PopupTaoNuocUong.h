#pragma once
// The drink popup of snack time.
// Each time it is created it draws a recipe of three different fruits (shown on
// the card); after the panel has grown its items pop in one by one and the
// fruits wake, only the recipe's with their idle wiggle and pointing hand.
// Recipe fruits dropped into the blender's opening go in (their picture shows
// inside, and a tick on the card's slot) and each celebrates; any other fruit
// is refused with a waiting voice and goes home. With all three in, 2 s later
// the lid closes, 2.5 s more and the power button wakes; the press runs the
// blender for 4 s, 2 s later the panel shrinks with a turn, both cups of juice
// come on, the view zooms back and the popup is gone.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BabyControl;
class EffDoneAction;
class Maysay;
class SoundEffect;

class PopupTaoNuocUong : public engine::Component {
 public:
  engine::ObjectRef root;
  std::vector<std::string> imgsIcon;  // one picture per fruit; a drawn one is emptied
  std::vector<engine::Ref<engine::SpriteRenderer>> imgsMix;  // the card's slots
  std::vector<engine::ObjectRef> cardTicks;  // parallel to imgsMix: on once that slot's fruit is in
  std::vector<engine::ObjectRef> ItemsDrap;    // the fruits, parallel to imgsIcon
  std::vector<engine::ObjectRef> ItemsNeedShow;  // popping in after the panel, in order
  engine::ObjectRef Maysay;                      // carries Maysay
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effmanager;
  std::vector<engine::ObjectRef> OJCloneShow;  // each fruit inside the blender, parallel to imgsIcon
  engine::Ref<BabyControl> babycontrol;
  std::vector<bool> IsDoneActions{false, false, false};
  engine::ObjectRef ItemCocnuocHoaquaForBella;
  engine::ObjectRef ItemCocnuocHoaquaForIvy;
  engine::ObjectRef Zoom;  // carries ZoomLv5
  engine::AudioClip zoomout, zoomin;
  int indexItemShow = 0;
  int indexRandom = 0;

  void Awake() override;
  void Start() override;
  void RandomMix();
  void ShowItem();
  void NextShow();
  void DoneStep(int index);
  void CloseMaysay();
  void ClosePopup();
  void CloseDone();

  static void Reflect(engine::TypeBuilder<PopupTaoNuocUong>& t);

 private:
  bool closing = false;
};

// A fruit of the drink popup (with a DrapItem, an ActiveToPlay and a trigger
// collider). The recipe draw marks it and gives it its slot and its picture
// inside the blender.
class DrapHoaqua : public engine::Component {
 public:
  bool IsCheck = false;
  engine::Ref<engine::Collider2D> Target;  // the blender's opening
  int index = 0;
  engine::ObjectRef CloneShow;
  engine::Ref<PopupTaoNuocUong> popupControl;
  engine::Ref<BabyControl> babycontrol;  // refuses a wrong fruit

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<DrapHoaqua>& t);
};

// The blender (with an animator: "state" 1 lid closed, 2 running; and a sound
// source). Run is reachable only through the power button. While it runs, the
// fruits inside (the popup's OJCloneShow pictures) whirl away into the juice:
// what comes out is juice, not whole fruit.
class Maysay : public engine::Component {
 public:
  engine::ObjectRef BtPower;  // carries ActiveToPlay
  engine::Ref<PopupTaoNuocUong> popupcontrol;
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<SoundEffect> soundplay;
  engine::AudioClip audiorun;

  void Close();
  void ActiveButtonPower();
  void Run();
  void RunDone();
  void ClosePopup();

  static void Reflect(engine::TypeBuilder<Maysay>& t);
};

}  // namespace game
