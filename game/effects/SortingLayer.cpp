/*
 * Applies draw order once, in Awake, and handles timed removal through a delayed Kill. Later
 * changes to the layer fields have no effect on the renderer.
 */
#include "game/effects/SortingLayer.h"

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SortingLayer::Awake() {
  if (IsSortLayer) {
    const std::string name = layerName.empty() ? "Particle" : layerName;
    // A sprite takes precedence: when the object has both renderers, the particle emitter keeps
    // its own order.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
      sprite->order = layer;
      sprite->sortingLayer = name;
    } else if (auto* particles = GetComponent<engine::ParticleEmitter>()) {
      particles->order = layer;
      particles->sortingLayer = name;
    } else {
      return;
    }
  }
  if (IsDestroy) Invoke(&SortingLayer::Kill, timeLife);
}

// Ignores IsDestroy and counts timeLife from this call, not from waking.
void SortingLayer::CallDestroy() { Invoke(&SortingLayer::Kill, timeLife); }

// Removes the whole object, not just this component.
void SortingLayer::Kill() { GetWorld().Destroy(&Object()); }

void SortingLayer::Reflect(engine::TypeBuilder<SortingLayer>& t) {
  t.Field("IsSortLayer", &SortingLayer::IsSortLayer);
  t.Field("layerName", &SortingLayer::layerName);
  t.Field("IsDestroy", &SortingLayer::IsDestroy);
  t.Field("layer", &SortingLayer::layer);
  t.Field("timeLife", &SortingLayer::timeLife);
  t.Method("CallDestroy", &SortingLayer::CallDestroy);
  t.Method("Kill", &SortingLayer::Kill);
}

}  // namespace game
