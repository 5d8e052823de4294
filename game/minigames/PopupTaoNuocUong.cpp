/*
 * Runs the drink game as a chain of callbacks between the popup, its fruits and the blender. Awake
 * draws the recipe and writes each chosen fruit's card slot into it; Start grows the panel, after
 * which ShowItem and NextShow call each other until the list ends and the items wake. A fruit that
 * meets its target reports its slot to DoneStep, and the full set of flags starts the blender's
 * timed steps. The last of these comes back to the popup's ClosePopup, and CloseDone destroys it.
 * The draw must come before the waking, which reads IsCheck.
 */
#include "game/minigames/PopupTaoNuocUong.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/NextPieceHint.h"
#include "game/interaction/ZoomLv5.h"
#include "game/minigames/PopupPanel.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
// Has to agree with the length of IsDoneActions: slots run from 0 to 2, so a fourth flag would
// never be set and the lid would never close.
constexpr int kRecipeFruits = 3;
constexpr float kPanelSeconds = 1.f;
constexpr float kPopInSeconds = 0.5f;
constexpr float kLidAfterLastFruit = 2.f;
constexpr float kPowerAfterLid = 2.5f;
constexpr float kRunSeconds = 4.f;
constexpr float kBlendSeconds = 2.f;  // the fruits are juice halfway through the run
constexpr float kShrinkAfterRun = 2.f;

// Gives null both for an empty reference and for an object without the component, so callers need
// a single test.
template <class T>
T* On(const engine::ObjectRef& object) {
  auto* o = object.Get();
  return o ? o->GetComponent<T>() : nullptr;
}

// Gives null outside the list, so a parallel list that is too short only skips its own effect. The
// pointer leads into the list itself and holds only until the list is resized.
template <class T>
const T* At(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}
}  // namespace

void PopupTaoNuocUong::Awake() {
  // Items start at nothing because ShowItem later scales each one up to 1.
  for (auto& item : ItemsNeedShow)
    if (auto* o = item.Get()) o->SetLocalScale({0, 0});
  if (auto* r = root.Get()) r->SetLocalScale({0.01f, 0.01f});
  RandomMix();
}

void PopupTaoNuocUong::RandomMix() {
  int pictures = 0;
  for (const auto& icon : imgsIcon)
    if (!icon.empty()) ++pictures;
  // Fewer than three pictures could never fill the card: a scene fault.
  if (pictures < kRecipeFruits - indexRandom) {
    engine::Log::Error("PopupTaoNuocUong: " + std::to_string(pictures) + " fruit pictures, the recipe needs 3");
    return;
  }
  const int count = static_cast<int>(imgsIcon.size());
  while (indexRandom < kRecipeFruits) {
    // The upper bound is excluded, so `a` is a valid position. With five pictures, draws of 2, 2,
    // 4, 0 put fruits 2, 4 and 0 in slots 0, 1 and 2; the second 2 finds an emptied name and is
    // drawn again.
    const int a = engine::Random::Range(0, count);
    std::string& icon = imgsIcon[static_cast<std::size_t>(a)];
    if (icon.empty()) continue;  // drawn already: draw again
    if (const auto* slot = At(imgsMix, indexRandom))
      if (auto* s = slot->Get()) s->SetSprite(icon);
    // `icon` refers to the list entry itself, so it may be cleared only after SetSprite has used
    // it. The empty name is what keeps the three fruits different.
    icon.clear();
    if (const auto* item = At(ItemsDrap, a))
      if (auto* fruit = On<DrapHoaqua>(*item)) {
        // This is the slot on the card, not the fruit's place in ItemsDrap: DoneStep uses it for
        // both the flag and the tick.
        fruit->index = indexRandom;
        fruit->IsCheck = true;
        if (const auto* clone = At(OJCloneShow, a)) fruit->CloneShow = *clone;
      }
    // Counts even when the slot or the fruit object is missing, so the loop still ends after three
    // different pictures.
    ++indexRandom;
  }
}

void PopupTaoNuocUong::Start() {
  PlayPanelClip(Object(), zoomout, true);
  if (auto* r = root.Get())
    GrowPanel(*r, kPanelSeconds, engine::Ease::Linear, Guarded(*this, [](PopupTaoNuocUong& self) { self.ShowItem(); }));
}

void PopupTaoNuocUong::ShowItem() {
  const auto* item = At(ItemsNeedShow, indexItemShow);
  auto* o = item ? item->Get() : nullptr;
  // A missing item takes no time: NextShow moves straight on to the next one, and the bound there
  // ends the chain.
  if (!o) {
    NextShow();
    return;
  }
  PlayPanelClip(Object(), zoomout, true);
  engine::Tween::Scale(*o, {1, 1}, kPopInSeconds)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete(Guarded(*this, [](PopupTaoNuocUong& self) { self.NextShow(); }));
}

void PopupTaoNuocUong::NextShow() {
  // The size becomes an int before 1 is taken off: an empty list gives -1, so 0 < -1 fails and the
  // code goes on to the waking step. Unsigned arithmetic would wrap to a huge number.
  if (indexItemShow < static_cast<int>(ItemsNeedShow.size()) - 1) {
    ++indexItemShow;
    ShowItem();
    return;
  }
  for (auto& item : ItemsNeedShow) {
    auto* wake = On<ActiveToPlay>(item);
    if (!wake) continue;
    auto* fruit = On<DrapHoaqua>(item);
    // Items without a DrapHoaqua keep their settings; only fruits outside the recipe lose the
    // wiggle and the hand. The changes are made before Active() so that they are in place when it
    // is called.
    if (fruit && !fruit->IsCheck) {
      wake->ActiveAnimator = false;
      // No pointing hand either: a hint on a fruit the card does not ask for
      // would lead the child to a refusal.
      wake->Help = nullptr;
      if (auto* drag = On<DrapItem>(item)) {
        drag->DisableAnimatorWhenDrap = false;
        drag->Help1 = nullptr;
      }
    }
    wake->Active();
  }
  // One hand at a time: the first recipe fruit's; the next shows as each goes in.
  engine::GameObject* fruits = nullptr;
  // Hands of fruits outside the recipe were cleared above, so this hides the recipe's. `fruits`
  // ends as the parent of the last draggable item, which relies on the draggable items sharing one
  // parent.
  for (auto& item : ItemsNeedShow)
    if (auto* drag = On<DrapItem>(item)) {
      if (drag->Help1) drag->Help1->SetActive(false);
      fruits = drag->Object().Parent();
    }
  if (fruits) ShowNextPieceHint(*fruits);
}

// Called by a recipe fruit with its card slot. The order of the drops does not matter: slots 2, 0,
// 1 complete the set at the third call just as 0, 1, 2 do.
void PopupTaoNuocUong::DoneStep(int index) {
  SetFlag(IsDoneActions, index);
  if (const auto* tick = At(cardTicks, index))
    if (auto* o = tick->Get()) o->SetActive(true);
  PraisePiece(soundplay.Get(), babycontrol.Get());
  if (auto* e = effmanager.Get()) e->CreatEff(Maysay.Get());
  if (AllSet(IsDoneActions)) Invoke(&PopupTaoNuocUong::CloseMaysay, kLidAfterLastFruit);
}

void PopupTaoNuocUong::CloseMaysay() {
  // The member named Maysay hides the class of the same name here, so the type needs its
  // namespace.
  if (auto* blender = On<game::Maysay>(Maysay)) blender->Close();
}

void PopupTaoNuocUong::ClosePopup() {
  // A second call would start another shrink and run CloseDone again.
  if (closing) return;
  closing = true;
  PlayPanelClip(Object(), zoomin, true);
  auto* r = root.Get();
  // With no panel there is no tween to wait for, so the ending runs at once; otherwise the cups
  // would never appear.
  if (!r) {
    CloseDone();
    return;
  }
  ShrinkPanel(*r, {0, 0}, kPanelSeconds, Guarded(*this, [](PopupTaoNuocUong& self) { self.CloseDone(); }));
}

void PopupTaoNuocUong::CloseDone() {
  if (auto* cup = ItemCocnuocHoaquaForBella.Get()) cup->SetActive(true);
  if (auto* cup = ItemCocnuocHoaquaForIvy.Get()) cup->SetActive(true);
  if (auto* zoom = On<ZoomLv5>(Zoom)) zoom->ZoomFruitBack();
  // Comes last because the steps above still read this component's fields.
  GetWorld().Destroy(&Object());
}

void PopupTaoNuocUong::Reflect(engine::TypeBuilder<PopupTaoNuocUong>& t) {
  t.Field("root", &PopupTaoNuocUong::root);
  t.Field("imgsIcon", &PopupTaoNuocUong::imgsIcon);
  t.Field("imgsMix", &PopupTaoNuocUong::imgsMix);
  t.Field("cardTicks", &PopupTaoNuocUong::cardTicks);
  t.Field("ItemsDrap", &PopupTaoNuocUong::ItemsDrap);
  t.Field("ItemsNeedShow", &PopupTaoNuocUong::ItemsNeedShow);
  t.Field("Maysay", &PopupTaoNuocUong::Maysay);
  t.Field("soundplay", &PopupTaoNuocUong::soundplay);
  t.Field("effmanager", &PopupTaoNuocUong::effmanager);
  t.Field("OJCloneShow", &PopupTaoNuocUong::OJCloneShow);
  t.Field("babycontrol", &PopupTaoNuocUong::babycontrol);
  t.Field("IsDoneActions", &PopupTaoNuocUong::IsDoneActions);
  t.Field("ItemCocnuocHoaquaForBella", &PopupTaoNuocUong::ItemCocnuocHoaquaForBella);
  t.Field("ItemCocnuocHoaquaForIvy", &PopupTaoNuocUong::ItemCocnuocHoaquaForIvy);
  t.Field("Zoom", &PopupTaoNuocUong::Zoom);
  t.Field("zoomout", &PopupTaoNuocUong::zoomout);
  t.Field("zoomin", &PopupTaoNuocUong::zoomin);
  t.Field("indexItemShow", &PopupTaoNuocUong::indexItemShow);
  t.Field("indexRandom", &PopupTaoNuocUong::indexRandom);
  t.Method("ShowItem", &PopupTaoNuocUong::ShowItem);
  t.Method("NextShow", &PopupTaoNuocUong::NextShow);
  t.Method("CloseMaysay", &PopupTaoNuocUong::CloseMaysay);
  t.Method("ClosePopup", &PopupTaoNuocUong::ClosePopup);
  t.Method("CloseDone", &PopupTaoNuocUong::CloseDone);
}

void DrapHoaqua::OnTriggerEnter2D(engine::Collider2D& other) {
  // Compares identity, so an unset Target matches nothing and the fruit ignores every contact.
  if (&other != Target.Get()) return;
  // A refusal leaves before StopMove and DoneStep, so the drag goes on and no flag changes.
  if (!IsCheck) {
    if (auto* b = babycontrol.Get()) b->PlayAudioWaiting();
    return;
  }
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  if (auto* p = popupControl.Get()) p->DoneStep(index);
  if (auto* clone = CloneShow.Get()) clone->SetActive(true);
  // The hint call takes this fruit's own object, so it has to come before the Destroy.
  ShowNextPieceHintBeside(Object());
  GetWorld().Destroy(&Object());
}

void DrapHoaqua::Reflect(engine::TypeBuilder<DrapHoaqua>& t) {
  t.Field("IsCheck", &DrapHoaqua::IsCheck);
  t.Field("Target", &DrapHoaqua::Target);
  t.Field("index", &DrapHoaqua::index);
  t.Field("CloneShow", &DrapHoaqua::CloneShow);
  t.Field("popupControl", &DrapHoaqua::popupControl);
  t.Field("babycontrol", &DrapHoaqua::babycontrol);
}

void Maysay::Close() {
  SetAnimatorState(Object(), 1);
  // The lid step starts 2 s after the last fruit, so the button wakes 4.5 s after it.
  Invoke(&Maysay::ActiveButtonPower, kPowerAfterLid);
}

void Maysay::ActiveButtonPower() {
  if (auto* a = On<ActiveToPlay>(BtPower)) a->Active();
}

void Maysay::Run() {
  // A missing source or clip only makes the run silent; the animation and the timer below go on
  // regardless.
  if (auto* source = GetComponent<engine::AudioSource>(); source && !audiorun.Empty()) {
    source->clip = audiorun;
    source->volume = 1.f;
    // Looping lets a clip of any length cover the run; RunDone has to stop it.
    source->loop = true;
    source->Play();
  }
  SetAnimatorState(Object(), 2);
  if (auto* popup = popupcontrol.Get())
    for (auto& clone : popup->OJCloneShow)
      if (auto* fruit = clone.Get(); fruit && fruit->ActiveSelf()) {
        engine::Tween::Scale(*fruit, {0, 0}, kBlendSeconds);
        engine::Tween::Rotate(*fruit, 540.f, kBlendSeconds);
      }
  Invoke(&Maysay::RunDone, kRunSeconds);
}

void Maysay::RunDone() {
  if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
  if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  if (auto* e = effManager.Get()) e->CreatEff(&Object());
  // From the press: 4 s of running, 2 s of waiting here and 1 s of shrinking, so the popup is gone
  // after about 7 s.
  Invoke(&Maysay::ClosePopup, kShrinkAfterRun);
}

void Maysay::ClosePopup() {
  if (auto* p = popupcontrol.Get()) p->ClosePopup();
}

void Maysay::Reflect(engine::TypeBuilder<Maysay>& t) {
  t.Field("BtPower", &Maysay::BtPower);
  t.Field("popupcontrol", &Maysay::popupcontrol);
  t.Field("effManager", &Maysay::effManager);
  t.Field("soundplay", &Maysay::soundplay);
  t.Field("audiorun", &Maysay::audiorun);
  t.Method("Close", &Maysay::Close);
  t.Method("ActiveButtonPower", &Maysay::ActiveButtonPower);
  t.Method("Run", &Maysay::Run);
  t.Method("RunDone", &Maysay::RunDone);
  t.Method("ClosePopup", &Maysay::ClosePopup);
}

}  // namespace game
