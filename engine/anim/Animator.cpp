/*
 * Drives one ClipPlayer from the integer parameter "state". SetInteger and the end of a Next clip
 * both lead to Enter, which points `current` at a state, restarts the player and bumps
 * `generation`. Animate advances the player, sends the clip's events to the object and then
 * samples the pose. States come from Def, which prefers the shared controller over the inline
 * list; `current` points into that definition, so the definition must outlive the state being
 * played.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine {
namespace {
// "next" chains of empty clips could otherwise cycle within one frame.
constexpr int kMaxChainPerFrame = 64;
// CurrentClipName returns a reference, so the "no state" answer needs a string that outlives the
// call.
const std::string kNoClip;
}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.Field("controller", &Animator::controller);
  t.Field("states", &Animator::states);
  t.Field("speed", &Animator::speed);
  t.Method("SetState", &Animator::SetState);
}

const AnimControllerDef* Animator::Def() const {
  if (controller.def) return controller.def.get();
  // The inline list is copied once, on the first call that finds it filled, with its first state
  // as the default. Later edits to `states` do not reach this copy.
  if (!inlineDef && !states.empty()) {
    auto def = std::make_shared<AnimControllerDef>();
    def->states = states;
    def->defaultValue = states.front().value;
    inlineDef = std::move(def);
  }
  return inlineDef.get();
}

void Animator::Awake() {
  AnimPlayer::Awake();
  Restart();
}

// Components made in code wake before their fields are set: the first use
// after that starts the default state. Without any states there is nothing to
// start, and the parameters set so far must stay.
void Animator::EnsureStarted() {
  if (!begun && Def()) Restart();
}

void Animator::Restart() {
  begun = Def() != nullptr;
  parameters.clear();
  current = nullptr;
  const AnimControllerDef* def = Def();
  if (!def) return;
  // Written before the lookup, so GetInteger reports the default value even when no state carries
  // it and `current` stays null.
  parameters["state"] = def->defaultValue;
  if (const AnimState* s = def->Find(def->defaultValue)) Enter(*s);
}

void Animator::OnEnable() {
  if (restartOnEnable) Restart();
  // The flag is used up here: switching only the component off and on resumes the clip, and the
  // first enable after Awake does not restart it.
  restartOnEnable = false;
}

void Animator::OnDisable() {
  // Still enabled means the object itself went out of the hierarchy.
  restartOnEnable = Enabled();
}

void Animator::Enter(const AnimState& state) {
  current = &state;
  parameters["state"] = state.value;
  player.Start(state.clip, state.mode == PlayMode::Loop);
  ++generation;
}

void Animator::SetInteger(const std::string& name, int value) {
  EnsureStarted();
  auto it = parameters.find(name);
  // A parameter not yet set counts as changed, even when it is set to 0. A "state" value that no
  // state has is stored while the old clip plays on; going back to the old value is then a change
  // too and restarts that clip.
  bool changed = it == parameters.end() || it->second != value;
  parameters[name] = value;
  if (!changed || name != "state") return;
  if (const AnimControllerDef* def = Def())
    if (const AnimState* s = def->Find(value)) Enter(*s);
}

int Animator::GetInteger(const std::string& name) const {
  auto it = parameters.find(name);
  return it == parameters.end() ? 0 : it->second;
}

const std::string& Animator::CurrentClipName() const { return current ? current->clipName : kNoClip; }

float Animator::NormalizedTime() const {
  float length = player.Length();
  // Elapsed time does not wrap, so this passes 1: 3 s into a looping 2 s clip gives 1.5.
  return length > 0 ? player.Elapsed() / length : 0.f;
}

bool Animator::IsPlaying() const { return current && player.Clip() && !player.Finished() && IsActiveAndEnabled(); }

float Animator::StateClipLength(int value) const {
  const AnimControllerDef* def = Def();
  const AnimState* s = def ? def->Find(value) : nullptr;
  return s && s->clip ? s->clip->length : 0.f;
}

void Animator::Animate(float dt) {
  EnsureStarted();
  if (!current) return;
  unsigned startedAs = generation;
  // A handler may change the state, switch the object off or destroy it, so this is checked after
  // each event. `startedAs` is captured by reference because the loop below updates it after its
  // own state changes, which must not look like a handler's.
  auto fire = [this, &startedAs](const AnimEvent& e) {
    Object().SendMessage(e.method, e.arg);
    return !IsDestroyed() && IsActiveAndEnabled() && generation == startedAs;
  };
  // A negative speed counts as 0. The result is the time left for the next state: a 1 s clip at
  // 0.9 s given a 0.25 s step leaves 0.15 s.
  float left = player.Advance(dt * std::max(0.f, speed), fire);
  for (int chain = 0; left >= 0 && generation == startedAs && current->mode == PlayMode::Next; ++chain) {
    const AnimState* next = Def()->Find(current->next);
    // With no state for the next value, the finished clip holds its last frame.
    if (!next || chain >= kMaxChainPerFrame) break;
    Enter(*next);
    startedAs = generation;
    left = player.Advance(left, fire);
  }
  // Sampling comes last, so the pose belongs to the state that events and chaining ended in.
  if (!IsDestroyed() && IsActiveAndEnabled()) player.Sample(Object());
}

std::vector<std::shared_ptr<const AnimClip>> Animator::DeclaredClips() const {
  std::vector<std::shared_ptr<const AnimClip>> out;
  // Reads the lists directly instead of calling Def, which would fix the inline copy before
  // `states` is complete.
  const std::vector<AnimState>& list = controller.def ? controller.def->states : states;
  for (const AnimState& s : list)
    if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
  return out;
}

}  // namespace engine
