/*
 * Turns SDL mouse, finger, key and focus events into one queue and plays it back a frame at a time
 * as a single pointer with down, held and up states. HandleEvent pushes pointer events in output
 * pixels; BeginFrame drains the queue, sets the frame's flags and offers each pointer event to the
 * UI; Touch then gives a press the UI did not take to a collider, so it has to run after
 * BeginFrame. The owner chosen at Down stays until the next Down, and the static getters use it to
 * hide presses that belong to the UI or a collider.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

enum class Handler { Down, Up, UpAsButton };

// The count is taken up front, so a component added by a handler does not get the event that
// created it; the second size test covers a list that shrinks meanwhile.
void SendTouch(Handler h, Collider2D& collider) {
  GameObject& o = collider.Object();
  std::size_t n = o.Components().size();
  for (std::size_t i = 0; i < n && i < o.Components().size(); ++i) {
    Component* c = o.Components()[i].get();
    if (c->IsDestroyed()) continue;
    switch (h) {
      case Handler::Down: c->OnMouseDown(); break;
      case Handler::Up: c->OnMouseUp(); break;
      case Handler::UpAsButton: c->OnMouseUpAsButton(); break;
    }
  }
}

// One query for the whole process, shared by every World.
PressWantedQuery& PressWanted() {
  static PressWantedQuery query;
  return query;
}

// SDL gives the mouse in window points and a finger as a fraction of the
// window; the output is in pixels. On a high-density screen (or a browser page
// at a pixel ratio above 1) points and pixels differ, so the mouse is scaled.
Vec2 MouseToOutput(Uint32 windowId, int x, int y, Vec2 output) {
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
  // With no window size to scale by, the point passes through unscaled. Otherwise, a 400-point
  // window drawn 800 pixels wide turns x = 100 into 200.
  if (w <= 0 || h <= 0) return {static_cast<float>(x), static_cast<float>(y)};
  return {x * output.x / w, y * output.y / h};
}

}  // namespace

void SetPressWantedQuery(PressWantedQuery query) { PressWanted() = std::move(query); }

// Takes the first collider the query wants, even from behind others; with no query set, or none
// wanted, the front one wins.
Collider2D* PressTarget(const std::vector<Collider2D*>& frontFirst) {
  if (frontFirst.empty()) return nullptr;
  if (const PressWantedQuery& wanted = PressWanted())
    for (Collider2D* c : frontFirst)
      if (wanted(*c)) return c;
  return frontFirst.front();
}

Input::Input(World& world) : world(world) {}

void Input::HandleEvent(const SDL_Event& e) {
  Vec2 screen = Camera::ScreenSize();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also reports touches as mouse events under this id; letting them through would queue
      // each tap twice, since the finger cases below handle it too.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      Push({e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
            MouseToOutput(e.button.windowID, e.button.x, e.button.y, screen)});
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      Push({PointerAction::Move, MouseToOutput(e.motion.windowID, e.motion.x, e.motion.y, screen)});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      Vec2 p{e.tfinger.x * screen.x, e.tfinger.y * screen.y};
      if (e.type == SDL_FINGERDOWN) {
        // Only one finger is followed, and a negative primaryFinger means none. A second finger is
        // ignored until the first lifts, and its motion and release fail the id test below.
        if (primaryFinger >= 0) return;
        primaryFinger = static_cast<long long>(e.tfinger.fingerId);
        Push({PointerAction::Down, p});
      } else if (static_cast<long long>(e.tfinger.fingerId) == primaryFinger) {
        if (e.type == SDL_FINGERUP) primaryFinger = -1;
        Push({e.type == SDL_FINGERUP ? PointerAction::Up : PointerAction::Move, p});
      }
      return;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK || e.key.keysym.scancode == SDL_SCANCODE_ESCAPE))
        PushBack();
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) PushFocus(true);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) PushFocus(false);
      return;
    case SDL_APP_WILLENTERBACKGROUND: PushFocus(false); return;
    case SDL_APP_DIDENTERFOREGROUND: PushFocus(true); return;
    default: return;
  }
}

// The observer hears only of events from outside, so those from PushOwnFocus reach the game
// without being reported to it.
void Input::Queue(const InputEvent& event, bool fromOutside) {
  queue.push_back(event);
  if (fromOutside && observer) observer(event);
}

void Input::Push(PointerEvent event) { Queue({InputEvent::Kind::Pointer, event}, true); }
void Input::PushBack() { Queue({InputEvent::Kind::Back, {}}, true); }
void Input::PushFocus(bool focused) { Queue({InputEvent::Kind::Focus, {}, focused}, true); }
void Input::PushOwnFocus(bool focused) { Queue({InputEvent::Kind::Focus, {}, focused}, false); }

// Takes at most one Down or Up per frame, so a quick tap is never lost between frames: with Down,
// Move, Up queued, this frame uses the first two and the next frame the Up. downThisFrame and
// upThisFrame are therefore never both true.
void Input::BeginFrame(float) {
  downThisFrame = upThisFrame = backThisFrame = false;
  bool transition = false;
  std::size_t used = 0;
  for (; used < queue.size(); ++used) {
    // A copy, because the focus broadcast or uiPointer may push more events while this one is in
    // use; the loop rereads the size and takes those too.
    InputEvent q = queue[used];
    if (q.kind == InputEvent::Kind::Back) {
      backThisFrame = true;
    } else if (q.kind == InputEvent::Kind::Focus) {
      int state = q.focused ? 1 : 0;
      // Going to the background can queue a focus loss both from the window and from the app; only
      // a change of state is broadcast.
      if (state != focusState) {
        focusState = state;
        world.BroadcastFocus(q.focused);
      }
    } else {
      const PointerEvent& p = q.pointer;
      if (p.action != PointerAction::Move) {
        if (transition) break;  // the rest waits for the next frame
        transition = true;
      }
      position = p.screen;
      bool ui = uiPointer && uiPointer(p.action, p.screen);
      if (p.action == PointerAction::Down) {
        downThisFrame = held = true;
        pressPosition = p.screen;
        owner = ui ? PressOwner::UI : PressOwner::None;  // a collider may claim it in Touch()
      } else if (p.action == PointerAction::Up && held) {
        // An Up with no press held still moves the pointer and reaches uiPointer, but raises no
        // flag.
        upThisFrame = true;
        held = false;
        releasePosition = p.screen;
      }
    }
  }
  queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(used));
}

void Input::Touch() {
  auto* physics = world.GetSystem<PhysicsWorld>();
  if (downThisFrame) {
    pressed = {};
    if (physics && owner != PressOwner::UI) {
      if (Collider2D* target = PressTarget(physics->OverlapPoint(ToWorld(pressPosition)))) {
        // Kept as an id, since the collider may be gone by the release. Both fields are set before
        // the handlers run, so a handler asking for the current press already sees this collider.
        pressed = target->Id();
        owner = PressOwner::Collider;
        SendTouch(Handler::Down, *target);
      }
    }
  }
  if (upThisFrame) {
    auto* collider = dynamic_cast<Collider2D*>(world.FindComponent(pressed));
    pressed = {};
    if (physics && collider && collider->IsActiveAndEnabled()) {
      SendTouch(Handler::Up, *collider);
      // Over that same collider, whatever else lies there: the wanted-step rule
      // may have given it the press from behind another.
      auto hits = physics->OverlapPoint(ToWorld(releasePosition));
      // Checked again because the Up handlers just called may have switched the collider off.
      if (std::find(hits.begin(), hits.end(), collider) != hits.end() && collider->IsActiveAndEnabled())
        SendTouch(Handler::UpAsButton, *collider);
    }
  }
}

Vec2 Input::WorldPosition() const { return ToWorld(position); }

Vec2 Input::ToWorld(Vec2 screen) const {
  // Finding the main camera walks every component; once a frame is enough for
  // the many scripts that ask where the finger is.
  auto* camera = dynamic_cast<const Camera*>(world.FindComponent(cameraId));
  // The cached camera is dropped early if it vanishes or is disabled within the frame.
  if (cameraFrame != world.Time().frameCount || !camera || !camera->IsActiveAndEnabled()) {
    camera = Camera::Main(world);
    cameraId = camera ? camera->Id() : ObjectId{};
    cameraFrame = world.Time().frameCount;
  }
  OrthoView view = camera ? camera->View() : OrthoView{};
  // A finger on the bars beside the view acts at the view's nearest edge, as
  // one off a 5:3 screen's edge would: a dragged thing stops where it can be
  // seen instead of sliding under a bar.
  Rect vp = view.Viewport(Camera::ScreenSize());
  // With a view from x = 100 to 900, a touch at 40 counts as 100 and one at 950 as 900.
  screen = {std::clamp(screen.x, vp.x, vp.x + vp.w), std::clamp(screen.y, vp.y, vp.y + vp.h)};
  return view.ScreenToWorld(screen, Camera::ScreenSize());
}

Component* Input::PressedCollider() const { return world.FindComponent(pressed); }

Press Input::CurrentPress() const {
  Press p;
  p.down = downThisFrame;
  p.held = held;
  p.up = upThisFrame;
  p.owner = Owner();
  if (p.owner == PressOwner::Collider) p.collider = dynamic_cast<Collider2D*>(world.FindComponent(pressed));
  p.screen = position;
  p.world = WorldPosition();
  return p;
}

const Input* Input::Current() {
  World* w = World::Current();
  return w ? w->GetSystem<Input>() : nullptr;
}

// True only for presses nobody claimed. A collider claims its press in Touch(), so code running
// earlier in the frame would still see it as unowned.
bool Input::GetMouseButtonDown(int button) {
  const Input* in = Current();
  return button == 0 && in && in->Down() && in->Owner() == PressOwner::None;
}
bool Input::GetMouseButton(int button) {
  const Input* in = Current();
  return button == 0 && in && in->Held() && in->Owner() == PressOwner::None;
}
bool Input::GetMouseButtonUp(int button) {
  const Input* in = Current();
  return button == 0 && in && in->Up() && in->Owner() == PressOwner::None;
}
Press Input::GetPress() {
  const Input* in = Current();
  return in ? in->CurrentPress() : Press{};
}
PressOwner Input::GetPressOwner() {
  const Input* in = Current();
  return in ? in->Owner() : PressOwner::None;
}
Vec2 Input::PointerScreenPosition() {
  const Input* in = Current();
  return in ? in->ScreenPosition() : Vec2{};
}
Vec2 Input::PointerWorldPosition() {
  const Input* in = Current();
  return in ? in->WorldPosition() : Vec2{};
}
bool Input::GetBackKeyDown() {
  const Input* in = Current();
  return in && in->BackPressed();
}

void RegisterInputTypes() {
  // The camera lives with the renderer; registering it twice is harmless.
  Registry::Register<Camera>("Camera");
  Registry::Register<CameraAspect>("CameraAspect");
}

// Safe to repeat: a second call returns the existing system, keeping one queue and one press state
// per world.
Input* InstallInput(World& world) {
  if (auto* existing = world.GetSystem<Input>()) return existing;
  return world.AddSystem<Input>(world);
}

}  // namespace engine
