#include "game/minigames/ColourStrokes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace game {

void ColourStrokes::Awake() { Prepare(); }

void ColourStrokes::Prepare() {
  if (prepared) return;
  prepared = true;
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  engine::Texture* t = sprite ? sprite->sprite.Readable() : nullptr;
  if (!t) return;
  auto& rgba = t->MutableRgba();
  shape.resize(rgba.size() / 4);
  for (std::size_t i = 0; i < shape.size(); ++i) {
    shape[i] = rgba[i * 4 + 3];
    if (shape[i]) ++inside;
    rgba[i * 4 + 3] = 0;
  }
  t->Apply();
}

namespace {
void PrepareColourStrokes(engine::World& world, const std::vector<engine::GameObject*>& roots) {
  std::vector<ColourStrokes*> strokes;
  for (engine::GameObject* root : roots)
    for (ColourStrokes* c : root->GetComponentsInChildren<ColourStrokes>(true)) strokes.push_back(c);
  auto* render = world.GetSystem<engine::RenderSystem>();
  float ppu = 0;  // 0 without pixels: copies at the file's size
  if (render && render->HasPixels())
    if (engine::OrthoView view = render->MainView(); view.halfHeight > 0)
      ppu = render->Viewport().h / (2 * view.halfHeight);
  // Every drawing's copy at once, each at the size it is drawn: the brush
  // paints the pixels the child sees, and a smaller copy costs less to make,
  // upload and draw.
  std::vector<engine::ReadableWanted> wanted;
  std::vector<engine::SpriteRenderer*> sprites;
  for (ColourStrokes* c : strokes) {
    auto* sprite = c->GetComponent<engine::SpriteRenderer>();
    if (!sprite || sprite->sprite.name.empty() || (sprite->sprite.texture && sprite->sprite.texture->Readable()))
      continue;
    const engine::Vec2 size = sprite->DrawSize(), scale = c->Object().LossyScale();
    wanted.push_back({sprite->sprite.name, static_cast<int>(std::abs(size.x * scale.x) * ppu),
                      static_cast<int>(std::abs(size.y * scale.y) * ppu)});
    sprites.push_back(sprite);
  }
  auto copies = engine::LoadReadableImages(wanted);
  for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->sprite.texture = std::move(copies[i]);
  for (ColourStrokes* c : strokes) {
    c->Prepare();
    // Its upload too, while the load waits anyway.
    auto* sprite = c->GetComponent<engine::SpriteRenderer>();
    if (render && sprite && !sprite->sprite.Empty()) sprite->sprite.Get()->Gpu(render->Renderer());
  }
}
}  // namespace

void PrepareColourStrokesAtLoad() {
  static bool added = false;
  if (added) return;
  added = true;
  engine::AddSceneLoadStep({nullptr, [](engine::World& world, const std::vector<engine::GameObject*>& roots) {
                              PrepareColourStrokes(world, roots);
                            }});
}

void ColourStrokes::Rub(engine::Vec2 worldPoint) {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  engine::Texture* t = sprite ? sprite->sprite.Readable() : nullptr;
  if (!t || shape.size() * 4 != t->Rgba().size()) return;
  // World point -> image pixel (row 0 at the top), through the sprite's size and pivot.
  const engine::Vec2 size = sprite->DrawSize();
  const engine::Vec2 scale = Object().LossyScale();
  if (size.x <= 0 || size.y <= 0 || scale.x == 0 || scale.y == 0) return;
  const engine::Vec2 local = Object().InverseTransformPoint(worldPoint);
  // With a width of 2, a centred pivot and local x 0.5, u is 0.75: pixel 150 of 200, or 50 when
  // flipped.
  const float u = local.x / size.x + sprite->pivot.x;
  const float v = local.y / size.y + sprite->pivot.y;
  const int w = t->Width(), h = t->Height();
  const float px = (sprite->flipX ? 1 - u : u) * w, py = (1 - v) * h;
  // The world radius becomes pixels per axis: 0.1 at scale 2 on a sprite 1 unit and 200 pixels
  // wide gives 10.
  const float rx = radius / std::abs(scale.x) / size.x * w, ry = radius / std::abs(scale.y) / size.y * h;
  auto& rgba = t->MutableRgba();
  bool changed = false;
  for (int y = std::max(0, int(py - ry)); y < std::min(h, int(py + ry) + 1); ++y)
    for (int x = std::max(0, int(px - rx)); x < std::min(w, int(px + rx) + 1); ++x) {
      const float dx = (x - px) / rx, dy = (y - py) / ry;
      if (dx * dx + dy * dy > 1) continue;
      const std::size_t i = std::size_t(y) * w + x;
      // Pixels that were empty from the start or are already restored are skipped, so each counts
      // once and shown cannot pass inside.
      if (!shape[i] || rgba[i * 4 + 3] == shape[i]) continue;
      rgba[i * 4 + 3] = shape[i];
      ++shown;
      changed = true;
    }
  if (changed) t->Apply();
}

float ColourStrokes::Covered() const { return inside ? float(shown) / float(inside) : 0.f; }

void ColourStrokes::Reflect(engine::TypeBuilder<ColourStrokes>& t) {
  t.Field("radius", &ColourStrokes::radius);
  t.Field("crayonColour", &ColourStrokes::crayonColour);
}

}  // namespace game
