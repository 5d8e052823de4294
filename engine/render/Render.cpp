#include "engine/render/Render.h"

#include "engine/core/Registry.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScrollView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIButton.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "engine/render/VerticalLayout.h"

namespace engine {

void RegisterRenderTypes() {
  Registry::Register<SpriteRenderer>("SpriteRenderer");
  Registry::Register<ParticleEmitter>("ParticleEmitter");
  Registry::Register<Canvas>("Canvas");
  Registry::Register<RectTransform>("RectTransform");
  Registry::Register<UIImage>("UIImage");
  Registry::Register<UIText>("UIText");
  Registry::Register<UIButton>("UIButton");
  Registry::Register<ScrollView>("ScrollView");
  Registry::Register<VerticalLayout>("VerticalLayout");
}

RenderSystem* InstallRender(World& world, RenderBackend kind, RenderConfig config) {
  if (auto* r = world.GetSystem<RenderSystem>()) return r;
  return world.AddSystem<RenderSystem>(world, kind, std::move(config));
}

}  // namespace engine
