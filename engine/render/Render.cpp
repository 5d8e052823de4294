#include "engine/render/Render.h"

#include <unordered_set>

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
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {
// Missing images in any sprite field are named by the field reader while the
// checker builds; here: emitters asking for more than their bounds.
void CheckEmitters(const GameObject& o, std::vector<std::string>& faults) {
  for (auto* c : o.GetComponents<ParticleEmitter>())
    for (auto& f : c->Faults()) faults.push_back(PathOf(o) + ": ParticleEmitter: " + f);
}

// The images a scene shows as it starts: sprites, UI images and emitters on
// objects that are switched on.
void CollectShown(const GameObject& o, std::vector<std::string>& out) {
  if (!o.ActiveSelf()) return;
  for (auto& c : o.Components()) {
    if (!c->Enabled()) continue;
    if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) out.push_back(s->sprite.name);
    else if (auto* i = dynamic_cast<const UIImage*>(c.get())) out.push_back(i->sprite.name);
    else if (auto* e = dynamic_cast<const ParticleEmitter*>(c.get())) out.push_back(e->sprite.name);
  }
  for (const GameObject* child : o.Children()) CollectShown(*child, out);
}

// Images that only switched-off UI shows (the finish popup, the quit dialog):
// they wait to be decoded until the dialog first opens instead of holding
// megabytes of pixels for a moment that may never come. An image anything
// else in the scene shows is not among them.
void CollectHiddenUi(const GameObject& o, bool shown, std::unordered_set<std::string>& hidden,
                     std::unordered_set<std::string>& used) {
  shown = shown && o.ActiveSelf();
  for (auto& c : o.Components()) {
    bool on = shown && c->Enabled();
    if (auto* i = dynamic_cast<const UIImage*>(c.get())) (on ? used : hidden).insert(i->sprite.name);
    else if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) used.insert(s->sprite.name);
    else if (auto* e = dynamic_cast<const ParticleEmitter*>(c.get())) used.insert(e->sprite.name);
  }
  for (const GameObject* child : o.Children()) CollectHiddenUi(*child, shown, hidden, used);
}

// A scene just built: what it shows at once is made ready now; the rest it
// names (in its files, the templates it copies, the clips it plays) follows in
// the background. Templates are built unseen and thrown away to learn theirs.
void PrepareSceneImages(World& world, const std::vector<GameObject*>& roots) {
  std::vector<std::string> shown;
  for (const GameObject* root : roots) CollectShown(*root, shown);
  std::erase(shown, std::string());
  std::unordered_set<std::string> hiddenUi, used;
  for (const GameObject* root : roots) CollectHiddenUi(*root, true, hiddenUi, used);
  for (const std::string& name : used) hiddenUi.erase(name);
  std::unordered_set<std::string> seen;
  for (auto names = TakeTemplatesRead(); !names.empty(); names = TakeTemplatesRead())
    for (const std::string& name : names)
      if (seen.insert(name).second)
        for (GameObject* root : BuildTemplate(world, name, nullptr).roots) world.DiscardDormant(root);
  RenderSystem* render = world.GetSystem<RenderSystem>();
  std::vector<RenderSystem::DrawnAt> sizes;
  if (render && render->HasPixels()) sizes = render->DrawnSizesOf(roots);
  // The first frame waits only for the sizes it shows: a switched-off zoom
  // of the background (twice its size, from the bigger file) must not hold
  // the load up. An image nothing shows yet decodes later with all its sizes.
  std::unordered_set<Texture*> shownNow;
  for (const auto& d : sizes)
    if (d.shown) shownNow.insert(d.texture);
  std::vector<const RenderSystem::DrawnAt*> afterwards;
  for (const auto& d : sizes)
    if (d.shown || !shownNow.count(d.texture)) d.texture->WantSize(d.width, d.height);
    else afterwards.push_back(&d);
  PrepareImages(render ? render->Renderer() : nullptr, shown, hiddenUi);
  std::unordered_set<Texture*> queued;
  for (const auto* d : afterwards)
    if (d->texture->WantSize(d->width, d->height) && queued.insert(d->texture).second)
      DecodeInBackground(d->texture->shared_from_this());
}
}  // namespace

void RegisterRenderTypes() {
  static bool checking = false;
  if (!checking) {
    checking = true;
    AddObjectCheck(CheckEmitters);
    AddSceneLoadStep({[] {
                        ForgetWantedImages();
                        TakeTemplatesRead();
                      },
                      PrepareSceneImages});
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
