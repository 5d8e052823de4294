#pragma once
// Input: the primary pointer, the back key and window focus, as the frame sees them.
//
// Input: the primary pointer (the mouse, or the first finger down until it
// lifts), the back key and window focus, fed from SDL events or from scripted
// input (ScriptedPointer.h) through one queue, and the touch handlers on
// colliders.
//
// Frame: System::Input drains the queue (each event goes to the UI hook first);
// a frame takes at most one press or release, so a press and its release that
// arrive together still see a frame apart. System::Touch then runs the
// handlers, before the fixed steps and Update of the same frame:
//   OnMouseDown        on the collider under the press;
//   OnMouseUp          on the collider that press went down on, wherever the
//                      pointer lifts, if that collider is still switched on;
//   OnMouseUpAsButton  as well, when it lifts over that same collider.
// Each goes to every component of the collider's object. Which collider gets a
// press when several overlap: the front-most by the sprite draw order of its
// object (engine/physics/DrawOrder.h: sorting layer, then order in layer, of
// the SpriteRenderer on the collider's object or its nearest parent with one),
// then the one created later. Triggers take touches too.
//
// The game may name colliders the current step wants (SetPressWantedQuery):
// where such a one is under the press among others, the front-most wanted one
// takes it, whatever lies in front of it.
//
// Each press has one owner, decided once when it goes down: the UI (its hook
// took the press), the front-most collider under it (which got OnMouseDown),
// or nobody. The owner keeps the press until it lifts. The game's pointer
// helpers (GetMouseButtonDown and kin) report only presses nobody owns, so a
// press the UI took lifts no item and one finger lifts one item; GetPress()
// tells the whole story to whoever needs it.
//
// Handlers and pointer state run whatever the time scale; the game's own
// handlers test the clock where they must.
#include <functional>
#include <vector>

#include "engine/core/Ids.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"

union SDL_Event;

namespace engine {

enum class PointerAction { Down, Move, Up };

enum class PressOwner { None, UI, Collider };

class Collider2D;

// The primary pointer in this frame, whoever owns its press.
struct Press {
  bool down = false;  // went down this frame
  bool held = false;  // is down now
  bool up = false;    // lifted this frame
  PressOwner owner = PressOwner::None;  // of the press that is down or lifted this frame
  Collider2D* collider = nullptr;       // the owning collider, while it exists
  Vec2 screen, world;                   // where the pointer is
};

struct PointerEvent {
  PointerAction action = PointerAction::Move;
  Vec2 screen;  // pixels, top-left origin
};

// One entry of the input queue.
struct InputEvent {
  enum class Kind { Pointer, Back, Focus } kind = Kind::Pointer;
  PointerEvent pointer;
  bool focused = false;
};

// System::Input cannot be overridden inside a class named Input; this stage does it.
class InputStage : public System {
 public:
  void Input(float unscaledDt) final { BeginFrame(unscaledDt); }

 protected:
  virtual void BeginFrame(float unscaledDt) = 0;
};

class Input : public InputStage {
 public:
  explicit Input(World& world);

  // Mouse (left button), fingers (the first one down is the primary until it
  // lifts; mouse events SDL makes from touches and touches it makes from the
  // mouse are dropped), the back key (SDL_SCANCODE_AC_BACK or Escape), focus
  // gained and lost (window focus, app to background and foreground).
  void HandleEvent(const SDL_Event& event);
  // The queue HandleEvent fills: scripted input goes through here too.
  void Push(PointerEvent event);
  void PushBack();
  void PushFocus(bool focused);
  // A focus change the engine makes itself (an advert took the screen): queued
  // like the window's, but not outside input, so the observer does not see it
  // (a replay makes it again by itself).
  void PushOwnFocus(bool focused);

  // Sees every event from outside the game as it is queued (a recorder).
  std::function<void(const InputEvent&)> observer;

  // The UI sees every pointer event first; returning true on a Down takes that
  // press from the colliders. Set by the render module.
  std::function<bool(PointerAction, Vec2 screen)> uiPointer;

  // This world's pointer, this frame.
  bool Down() const { return downThisFrame; }
  bool Held() const { return held; }
  bool Up() const { return upThisFrame; }
  Vec2 ScreenPosition() const { return position; }
  Vec2 WorldPosition() const;
  bool BackPressed() const { return backThisFrame; }
  // The collider the current press went down on (null when none or gone).
  Component* PressedCollider() const;
  // Who owns the press that is down (or lifted) this frame; None between presses.
  PressOwner Owner() const { return held || upThisFrame ? owner : PressOwner::None; }
  engine::Press CurrentPress() const;

  // The current world's pointer, in the words the game uses. Button 0 is the
  // primary pointer; other buttons never report anything. These report only
  // presses that nobody owns (a press on empty ground).
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // The current world's pointer with its owner, for the few that must see
  // every press (a touch effect, an item following the finger it was lifted by).
  static engine::Press GetPress();
  static PressOwner GetPressOwner();
  static Vec2 PointerScreenPosition();
  static Vec2 PointerWorldPosition();
  static bool GetBackKeyDown();

  void Touch() override;

 private:
  void Queue(const InputEvent& event, bool fromOutside);
  void BeginFrame(float unscaledDt) override;
  static const Input* Current();
  Vec2 ToWorld(Vec2 screen) const;

  World& world;
  std::vector<InputEvent> queue;
  bool downThisFrame = false, upThisFrame = false, held = false, backThisFrame = false;
  PressOwner owner = PressOwner::None;
  Vec2 position;
  Vec2 pressPosition, releasePosition;
  ObjectId pressed;
  long long primaryFinger = -1;
  int focusState = -1;  // unknown, lost, gained
  mutable ObjectId cameraId;
  mutable long cameraFrame = -1;
};

// True for a collider the current step wants pressed. Process-wide, like the
// draw order query; none set means front-most always.
using PressWantedQuery = std::function<bool(const Collider2D&)>;
void SetPressWantedQuery(PressWantedQuery query);
// The collider a press at a point goes to, from those under it front-most first.
Collider2D* PressTarget(const std::vector<Collider2D*>& frontFirst);

void RegisterInputTypes();
// Adds the input system (once).
Input* InstallInput(World& world);

}  // namespace engine
