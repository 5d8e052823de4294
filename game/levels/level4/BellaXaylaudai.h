#pragma once
// BellaXaylaudai: level 4's sandcastle as Bella builds it, with her flags and the comforting hold.
//
// Level 4's sandcastle, on Bella's sandpit figure (with her BabyControl, her
// "state" animator, an ActiveToPlay and the collider of the comforting hold).
// She wants the bucket, then the shovel, scoops five times, turns the bucket
// out where the castle will stand and builds it; Ivy and Justin then leave the
// seesaw. After Justin knocks the castle over she is sad until the child has
// held a finger on her for 4 s in all; then a popup, and the flags: hers
// first, Justin's, hers again, and the finish screen.
//
// Her animator: 2 scooping (FillCat at each scoop), 3 turning the bucket out
// (ShowLauDaicat, DoneDocat), 4 building, 5 and 6 planting flags 1 and 3
// (ShowCo1TrenLaudai, DoneCamCo1; ShowCo3TrenLaudai, DoneCamCo3). A smile
// ends each of them (its happy "state").
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
}

namespace game {

class EffDoneAction;
class FinishScreen;
class Ivy_JustinChoiBapbenh;
class JustinChoiLaudaicat;

class BellaXaylaudai : public engine::Component {
 public:
  static constexpr int kScoops = 5;
  static constexpr float kComfortSeconds = 4.f;

  engine::ObjectRef ThinkXocat, ThinkXeng, ThinkXocat2, ThinkCo1, ThinkCo3;
  engine::ObjectRef Xocat, Xeng, Co1, Co3;  // carry an ActiveToPlay
  engine::ObjectRef CatTrongxo;             // the sand inside the bucket
  engine::Ref<EffDoneAction> effManager;
  engine::ObjectRef Laudaicat;              // the sandcastle ("state" animator), hidden in the scene
  engine::Ref<Ivy_JustinChoiBapbenh> ivy_justinchoibapbenh;
  engine::ObjectRef CoTrenLaudai1, CoTrenLaudai3;
  engine::Ref<JustinChoiLaudaicat> justin;
  int countfill = 0;
  engine::Ref<FinishScreen> finishsc;
  float timedrag = 0;
  engine::ObjectRef HelpDrag;
  engine::ObjectRef Popup;
  // Where she builds and where she steps aside to, local x.
  float buildX = 1.6f;
  float asideX = 2.f;

  void Start() override;
  void Update() override;

  void ShowThinkXocat();
  void ActiveXocat();
  void DoneKeoXocatToiBella();
  void ShowThinkXeng();
  void ActiveXeng();
  void Runxuccat();
  void FillCat();
  void ShowThinkXocat2();
  void DoXocat();
  void ShowLauDaicat();
  void DoneDocat();
  void MoveToXaylaudai();
  void RunXaylaudai();
  void DoneXaylaudai();
  void Ivy_JustinPlayDone();
  void ShowPopup();
  void ShowThinkCo1();
  void ActiveCo1();
  void RunCamCo1();
  void ShowCo1TrenLaudai();
  void DoneCamCo1();
  void JustinShowThinkCamco();
  void ShowThinkCo3();
  void ActiveCo3();
  void RunCamCo3();
  void ShowCo3TrenLaudai();
  void DoneCamCo3();

  // True once the comforting hold has reached its time.
  bool Comforted() const { return comforted; }
  static void Reflect(engine::TypeBuilder<BellaXaylaudai>& t);

 private:
  void ShowThinkFlag(engine::ObjectRef& think, void (BellaXaylaudai::*wake)());
  void RunCamFlag(engine::ObjectRef& think, int plantState);
  void DoneCamFlag(engine::ObjectRef& onCastle);
  void Smile();
  void State(int state);
  void Effect(engine::GameObject* place);
  void WalkTo(float localX, void (BellaXaylaudai::*then)());
  bool HeldOnMe() const;
  bool comforted = false;
};

}  // namespace game
