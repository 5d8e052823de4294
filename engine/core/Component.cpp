/*
 * Passes a component's requests on to its World, which keeps the delayed calls and routines and
 * switches components on and off. The World is reached through owner, so owner must be set before
 * these methods are used.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

// Lets the templates in GameObject.h ask this while Component is only forward-declared there.
bool IsDestroyed(const Component* component) { return component->IsDestroyed(); }

std::size_t detail::TypeIndexOf(const Component* component) {
  // For kNoTypeIndex, As skips its table and does a plain dynamic_cast.
  return component->type ? component->type->index : kNoTypeIndex;
}

World& Component::GetWorld() const { return owner->GetWorld(); }

void Component::SetEnabled(bool value) {
  if (value == enabled) return;
  enabled = value;
  // The flag is already stored, but the world is told only when the component's effective state
  // changes now.
  if (destroyed || !owner->ActiveInHierarchy()) return;
  if (value) GetWorld().EnableComponent(*this);
  else GetWorld().DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && !destroyed && owner->ActiveInHierarchy(); }

void Component::Invoke(std::string_view method, float delaySeconds) { GetWorld().ScheduleInvoke(*this, method, delaySeconds); }
void Component::CancelInvoke() { GetWorld().CancelInvokes(id); }
void Component::CancelInvoke(std::string_view method) { GetWorld().CancelInvokes(id, method.empty() ? "\x01" : method); }
bool Component::IsInvoking(std::string_view method) const { return GetWorld().HasInvoke(id, method); }

void Component::ScheduleTyped(const MethodKey& key, bool ownMethod, std::function<void(Component&)> call,
                              float delay) {
  // Without this check a foreign method would fall due and silently do nothing, because the lambda
  // made in Invoke casts again before calling.
  if (!ownMethod) {
    Log::Error("Invoke: " + Type().name + " on \"" + Object().Name() + "\" was given another type's method");
    return;
  }
  GetWorld().ScheduleInvoke(*this, key, std::move(call), delay);
}
void Component::CancelTyped(const MethodKey& key) { GetWorld().CancelInvokes(id, key); }
bool Component::IsInvokingTyped(const MethodKey& key) const { return GetWorld().HasInvoke(id, key); }

RoutineId Component::StartCoroutine(Routine routine) { return GetWorld().StartRoutine(*this, std::move(routine)); }
void Component::StopCoroutine(RoutineId routine) { GetWorld().StopRoutine(routine); }
void Component::StopAllCoroutines() { GetWorld().StopRoutines(id); }

}  // namespace engine
