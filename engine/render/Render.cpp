#include "engine/render/Render.h"

#include "engine/core/Registry.h"
#if __has_include("engine/physics/DrawOrder.h")
#include "engine/physics/DrawOrder.h"
#define TINYDAY_RENDER_DRAW_ORDER 1
#endif
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScrollView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIButton.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "engine/render/VerticalLayout.h"
#include "engine/render/HorizontalLayout.h"
#include "engine/scene/Checker.h"
#include "engine/scene/SceneFile.h"

namespace engine {

namespace {
// The checker names every sprite whose image is missing (at run time it is a
// checker pattern and one error line).
void CheckImages(const GameObject& o, std::vector<std::string>& faults) {
  auto check = [&](const char* type, const Sprite& s) {
    if (!s.name.empty() && !ImageExists(s.name))
      faults.push_back(PathOf(o) + ": " + type + ".sprite: no image \"" + s.name + "\"");
  };
  for (auto* c : o.GetComponents<SpriteRenderer>()) check("SpriteRenderer", c->sprite);
  for (auto* c : o.GetComponents<UIImage>()) check("UIImage", c->sprite);
  for (auto* c : o.GetComponents<ParticleEmitter>()) check("ParticleEmitter", c->sprite);
}
}  // namespace

void RegisterRenderTypes() {
  static bool checking = false;
  if (!checking) {
    checking = true;
    AddObjectCheck(CheckImages);
  }
  Registry::Register<Camera>("Camera");
  Registry::Register<CameraAspect>("CameraAspect");
  Registry::Register<RenderTarget>("RenderTarget");
  Registry::Register<SpriteRenderer>("SpriteRenderer");
  Registry::Register<ParticleEmitter>("ParticleEmitter");
  Registry::Register<Canvas>("Canvas");
  Registry::Register<RectTransform>("RectTransform");
  Registry::Register<UIImage>("UIImage");
  Registry::Register<UIText>("UIText");
  Registry::Register<UIButton>("UIButton");
  Registry::Register<ScrollView>("ScrollView");
  Registry::Register<VerticalLayout>("VerticalLayout");
  Registry::Register<HorizontalLayout>("HorizontalLayout");
}

RenderSystem* InstallRender(World& world, RenderBackend kind, RenderConfig config) {
  if (auto* r = world.GetSystem<RenderSystem>()) return r;
#ifdef TINYDAY_RENDER_DRAW_ORDER
  // Touches go to the collider whose sprite draws in front: tell physics where sprites draw.
  SetSpriteDrawOrderQuery([](const GameObject& o) -> std::optional<DrawOrder> {
    World* w = World::Current();
    RenderSystem* r = w ? w->GetSystem<RenderSystem>() : nullptr;
    auto* s = o.GetComponent<SpriteRenderer>();
    if (!r || !s) return std::nullopt;
    return DrawOrder{r->Layers().Index(s->sortingLayer), s->order};
  });
#endif
  return world.AddSystem<RenderSystem>(world, kind, std::move(config));
}

}  // namespace engine
