#pragma once
// The render module's entry points: its component types, and the system.
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// SpriteRenderer, ParticleEmitter, Canvas, RectTransform, UIImage, UIText,
// UIButton, ScrollView, VerticalLayout. Idempotent.
void RegisterRenderTypes();
// Adds the render system (once; a second call returns the first).
RenderSystem* InstallRender(World& world, RenderBackend kind, RenderConfig config = {});

}  // namespace engine
