#pragma once
// Tween callbacks outlive nothing they should not.
// A tween dies with its object, but a component can be removed on its own while
// its tween runs. Guarded(c, f) calls f(c, args...) only if the component is
// still there.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

template <class C, class F>
auto Guarded(C& component, F f) {
  return [id = component.Id(), f = std::move(f)](auto&&... args) mutable {
    auto* c = dynamic_cast<C*>(engine::FindComponentById(id));
    if (c && !c->IsDestroyed()) f(*c, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace game
