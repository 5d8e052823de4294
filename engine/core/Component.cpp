#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

bool IsDestroyed(const Component* component) { return component->IsDestroyed(); }

World& Component::GetWorld() const { return owner->GetWorld(); }

void Component::SetEnabled(bool value) {
  if (value == enabled) return;
  enabled = value;
  if (destroyed || !owner->ActiveInHierarchy()) return;
  if (value) GetWorld().EnableComponent(*this);
  else GetWorld().DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && !destroyed && owner->ActiveInHierarchy(); }

void Component::Invoke(std::string_view method, float delaySeconds) { GetWorld().ScheduleInvoke(*this, method, delaySeconds); }
void Component::CancelInvoke() { GetWorld().CancelInvokes(id); }
void Component::CancelInvoke(std::string_view method) { GetWorld().CancelInvokes(id, method.empty() ? "\x01" : method); }
bool Component::IsInvoking(std::string_view method) const { return GetWorld().HasInvoke(id, method); }

RoutineId Component::StartCoroutine(Routine routine) { return GetWorld().StartRoutine(*this, std::move(routine)); }
void Component::StopCoroutine(RoutineId routine) { GetWorld().StopRoutine(routine); }
void Component::StopAllCoroutines() { GetWorld().StopRoutines(id); }

}  // namespace engine
