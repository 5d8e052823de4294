/*
 * Places the bus at its stored stop and drives it one stop at a time to the level asked for, then
 * starts that level. DriveTo picks the direction, and Leg moves to the stop at IndexBeginMove and
 * calls itself again from the tween's completion until the stop's level equals LevelEndMove.
 * IndexBeginMove is thus both the place of the bus and the loop counter of a drive. On arrival the
 * stop and direction go into the settings, where the next Start reads them.
 */
#include "game/levels/bus/Bus.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"
#include "game/shell/ButtonControl.h"
#include "game/shell/Route.h"

namespace game {

void Bus::Start() {
  myRender = GetComponent<engine::SpriteRenderer>();
  IndexBeginMove = Settings().GetInt(keys::IndexBeginMove, 0);
  if (IsReset) {
    Settings().SetInt(keys::IsMoveNext, 0);
    Settings().SetInt(keys::IndexBeginMove, 0);
  }
  // Read after the reset above, so a reset scene picks the forward list. A stored 0 stands for
  // _PosMark, anything else for _PosMarkToBack.
  const auto& stops = StopsOf(Settings().GetInt(keys::IsMoveNext, 0) == 0);
  // A stored index from a longer route of an older install: the first stop.
  if (IndexBeginMove < 0 || static_cast<std::size_t>(IndexBeginMove) >= stops.size()) IndexBeginMove = 0;
  if (!stops.empty()) {
    const PosMark& at = stops[static_cast<std::size_t>(IndexBeginMove)];
    if (at._myTransform) Object().SetPosition(at._myTransform->Position());
    if (myRender) myRender->sprite = at._mySprite;
  }
  LevelCurrent = GetLevelBusStay();
}

// Returns 0 when the index lies outside the list, so 0 means no stop.
int Bus::GetLevelBusStay() {
  const auto& stops = StopsOf(Settings().GetInt(keys::IsMoveNext, 0) == 0);
  if (IndexBeginMove < 0 || static_cast<std::size_t>(IndexBeginMove) >= stops.size()) return 0;
  return stops[static_cast<std::size_t>(IndexBeginMove)]._myLevel;
}

void Bus::MoveNext() { Leg(true); }
void Bus::MoveBack() { Leg(false); }

void Bus::Leg(bool forward) {
  const auto& stops = StopsOf(forward);
  if (IndexBeginMove < 0 || static_cast<std::size_t>(IndexBeginMove) >= stops.size()) {
    // The route has no stop of this level ahead: the bus stays where it is.
    engine::Log::Error("Bus: no stop of level " + std::to_string(LevelEndMove) + (forward ? " ahead" : " behind"));
    // Running off the route leaves the index one past an end: with 4 stops, 4 goes back to 3 and
    // -1 to 0. The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs
    // bounds in order.
    IndexBeginMove = std::clamp(IndexBeginMove, 0, std::max(0, static_cast<int>(stops.size()) - 1));
    driving = false;
    return;
  }
  // `driving` is still false on the first leg only, so the hum starts once and is not restarted at
  // each stop.
  if (!driving && SoundAllowed()) PlayClipLooped(Object(), audioDrive, 0.8f);
  driving = true;
  const PosMark& stop = stops[static_cast<std::size_t>(IndexBeginMove)];
  if (myRender) myRender->sprite = stop._mySprite;
  engine::Vec2 to = stop._myTransform ? stop._myTransform->Position() : Object().Position();
  // The first leg goes to the stop where the bus already stands. From index 1 to a level at index
  // 3 the legs are 1, 2, 3, which takes 3 s.
  engine::Tween::Move(Object(), to, 1.f).OnComplete(Guarded(*this, [forward](Bus& me) {
    const auto& list = me.StopsOf(forward);
    if (list[static_cast<std::size_t>(me.IndexBeginMove)]._myLevel == me.LevelEndMove) {
      me.driving = false;
      StopClip(me.Object());
      // The stop is stored before PlayGame hands over to the level, so that the next visit to the
      // map finds it.
      if (forward) me.SavePosNext();
      else me.SavePosBack();
      me.PlayGame();
      return;
    }
    me.IndexBeginMove += forward ? 1 : -1;
    me.Leg(forward);
  }));
}

void Bus::SavePosNext() {
  Settings().SetInt(keys::IndexBeginMove, IndexBeginMove);
  Settings().SetInt(keys::IsMoveNext, 0);
}

void Bus::SavePosBack() {
  Settings().SetInt(keys::IndexBeginMove, IndexBeginMove);
  Settings().SetInt(keys::IsMoveNext, 1);
}

void Bus::PlayGame() {
  // With a level out of range or no ButtonControl the bus has arrived but nothing starts.
  if (LevelEndMove < 1 || LevelEndMove > kLevelCount || !_ButtonControl) return;
  _ButtonControl->PlayGame(LevelEndMove);
}

void Bus::DriveTo(int level) {
  if (driving) return;
  bool forwardList = Settings().GetInt(keys::IsMoveNext, 0) == 0;
  // Both lists hold the same stops in the same order; they differ in the
  // picture the bus shows (facing its way).
  const auto& stops = StopsOf(forwardList);
  int target = -1;
  // The search does not break off, so if a level has several stops the last one sets the
  // direction.
  for (std::size_t i = 0; i < stops.size(); ++i)
    if (stops[i]._myLevel == level) target = static_cast<int>(i);
  if (target < 0) return;
  LevelEndMove = level;
  // A target equal to the current index also counts as forward: the bus makes one leg on the spot,
  // then starts the level.
  if (target >= IndexBeginMove) MoveNext();
  else MoveBack();
}

void Bus::Reflect(engine::TypeBuilder<Bus>& t) {
  t.Field("IndexBeginMove", &Bus::IndexBeginMove);
  t.Field("LevelEndMove", &Bus::LevelEndMove);
  t.Field("_PosMark", &Bus::_PosMark);
  t.Field("_PosMarkToBack", &Bus::_PosMarkToBack);
  t.Field("IsReset", &Bus::IsReset);
  t.Field("_ButtonControl", &Bus::_ButtonControl);
  t.Field("audioDrive", &Bus::audioDrive);
  t.Method("MoveNext", &Bus::MoveNext);
  t.Method("MoveBack", &Bus::MoveBack);
  t.Method("SavePosNext", &Bus::SavePosNext);
  t.Method("SavePosBack", &Bus::SavePosBack);
  t.Method("PlayGame", &Bus::PlayGame);
  t.Method("DriveTo", &Bus::DriveTo);
}

}  // namespace game
