#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SteadyLook.h"
#include "engine/render/UIButton.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Clamped before scaling, so a colour outside 0..1 cannot wrap round; 0.5 gives 127.5, which
// rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Turn, mirroring and tint in one number, to tell whether a look held still.
std::uint64_t LookKey(float degrees, bool mirrorX, bool mirrorY, Color c) {
  std::uint32_t turn;
  std::memcpy(&turn, &degrees, sizeof turn);
  std::uint64_t tint = (std::uint64_t{Byte(c.r)} << 24) | (Byte(c.g) << 16) | (Byte(c.b) << 8) | Byte(c.a);
  return (std::uint64_t{turn} << 32) ^ (tint << 2) ^ (mirrorX ? 1 : 0) ^ (mirrorY ? 2 : 0);
}

// Maps world points into a viewport, with y subtracted because screen rows count downwards. For a
// 1000 x 600 viewport at the origin, center (0, 0) and ppu 100, the point (1, 1) lands on (600,
// 200).
struct ViewTransform {
  Rect viewport;
  Vec2 center;
  float ppu;  // output pixels per world unit
  Vec2 ToScreen(Vec2 p) const {
    return {viewport.x + viewport.w / 2 + (p.x - center.x) * ppu, viewport.y + viewport.h / 2 - (p.y - center.y) * ppu};
  }
};

// Rounds outwards so partly covered edge pixels stay drawable: a span from 10.5 to 20.25 becomes
// left 10, width 11.
void SetClip(SDL_Renderer* r, Rect c) {
  SDL_Rect rect{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                static_cast<int>(std::ceil(c.x + c.w)) - static_cast<int>(std::floor(c.x)),
                static_cast<int>(std::ceil(c.y + c.h)) - static_cast<int>(std::floor(c.y))};
  SDL_RenderSetClipRect(r, &rect);
}

// SDL keeps these values on the texture until they are changed, so they are set again before each
// copy; a texture shared by several sprites would otherwise show the last one's colour.
void Tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// A quad of w x h output pixels whose pivot (normalised, from bottom-left) lands on `at`,
// turned by `degrees` counter-clockwise about it. Mirroring keeps the pivot in place.
// A copy of exactly the size drawn is copied pixel for pixel; another is scaled.
// With `looks`, a tinted, mirrored or turned look is drawn from the one kept.
// `turnedCopies` draws turned and mirrored quads where it can (the software renderer).
void DrawQuad(SDL_Renderer* r, Texture::Sized t, Vec2 at, float w, float h, Vec2 pivot, float degrees, bool mirrorX,
              bool mirrorY, Color c, TurnedCopies* turnedCopies, SteadyLooks* looks = nullptr,
              const void* drawer = nullptr, std::uint64_t frame = 0) {
  if (!t.texture || c.a <= 0 || w <= 0 || h <= 0) return;
  if (mirrorX) pivot.x = 1 - pivot.x;
  if (mirrorY) pivot.y = 1 - pivot.y;
  SDL_FRect dst{at.x - pivot.x * w, at.y - (1 - pivot.y) * h, w, h};
  SDL_FPoint center{pivot.x * w, (1 - pivot.y) * h};
  const bool exact = t.width == static_cast<int>(w) && t.height == static_cast<int>(h);
  if (exact) {
    // Whole pixels, as the software renderer takes them (it truncates): a GPU
    // then samples texel centres too, with no half-pixel blur.
    dst = {std::trunc(dst.x), std::trunc(dst.y), static_cast<float>(t.width), static_cast<float>(t.height)};
  }
  int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  const bool turned = std::abs(std::remainder(degrees, 360.f)) >= 1e-3f;
  const Uint8 tint[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  const bool plain = flip == 0 && !turned && (tint[0] & tint[1] & tint[2] & tint[3]) == 255;
  if (looks && exact && !plain) {
    Look look{t.texture, {dst.x, dst.y, dst.w, dst.h}, {center.x, center.y}, turned ? -degrees : 0.f, flip,
              {tint[0], tint[1], tint[2], tint[3]}};
    if (looks->Draw(r, drawer, look, frame, turnedCopies)) return;
  }
  Tint(t.texture, c);
  // The unrotated path is far cheaper on the software renderer.
  if (flip == 0 && !turned) SDL_RenderCopyF(r, t.texture, nullptr, &dst);
  else if (!turnedCopies || !turnedCopies->Draw(r, t.texture, dst, center, -degrees, flip))
    SDL_RenderCopyExF(r, t.texture, nullptr, &dst, -degrees, &center, static_cast<SDL_RendererFlip>(flip));
}

// One thing to draw with its sort key. Exactly one of the two pointers is set; both are borrowed
// from the world, so the list is rebuilt for each drawing pass.
struct WorldItem {
  int layer, order;
  SpriteRenderer* sprite;
  ParticleEmitter* emitter;
};

// What a walk of the world draws: sprites and emitters, told apart by their
// registered type (a pointer compare, where a cast per component would cost
// more than the drawing on the null backend).
struct Drawables {
  const TypeInfo* sprite = Registry::Of<SpriteRenderer>();
  const TypeInfo* emitter = Registry::Of<ParticleEmitter>();
};

// Lists an object before its children, which is the order that ties keep in the later sort. A
// switched-off or destroyed object hides its whole subtree; a disabled component hides only
// itself.
void Collect(GameObject& o, const Drawables& kinds, SortingLayers& layers, std::vector<WorldItem>& out) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  for (auto& c : o.Components()) {
    if (!c->Enabled() || c->IsDestroyed()) continue;
    // This match is what lets the static_cast below do without a runtime check.
    const TypeInfo* type = &c->Type();
    if (type == kinds.sprite) {
      auto* s = static_cast<SpriteRenderer*>(c.get());
      if (!s->sprite.Empty() && s->color.a > 0) out.push_back({layers.Index(s->sortingLayer), s->order, s, nullptr});
    } else if (type == kinds.emitter) {
      auto* e = static_cast<ParticleEmitter*>(c.get());
      if (!e->Particles().empty()) out.push_back({layers.Index(e->sortingLayer), e->order, nullptr, e});
    }
  }
  for (GameObject* child : o.Children()) Collect(*child, kinds, layers, out);
}

// Where a sprite lands: its size in output pixels, its pivot's point, its
// mirroring and the rectangle it fills before any turn.
struct Placement {
  float w, h;
  Vec2 at;
  bool mirrorX, mirrorY;
  Rect rect;
};

Placement Place(SpriteRenderer& s, const ViewTransform& vt) {
  const GameObject& o = s.Object();
  Vec2 scale = o.LossyScale(), size = s.DrawSize();
  Placement p;
  p.w = std::abs(size.x * scale.x) * vt.ppu;
  p.h = std::abs(size.y * scale.y) * vt.ppu;
  p.at = vt.ToScreen(o.Position());
  p.mirrorX = s.flipX != (scale.x < 0);
  p.mirrorY = s.flipY != (scale.y < 0);
  // Mirroring keeps the pivot in place (as DrawQuad draws it).
  float px = p.mirrorX ? 1 - s.pivot.x : s.pivot.x, py = p.mirrorY ? 1 - s.pivot.y : s.pivot.y;
  p.rect = {p.at.x - px * p.w, p.at.y - (1 - py) * p.h, p.w, p.h};
  return p;
}

bool Unturned(float degrees) { return std::abs(std::remainder(degrees, 360.f)) < 1e-3f; }

// r reaches every edge of area, give or take `slack` pixels.
bool Covers(Rect r, Rect area, float slack) {
  return r.x <= area.x + slack && r.y <= area.y + slack && r.x + r.w >= area.x + area.w - slack &&
         r.y + r.h >= area.y + area.h - slack;
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A sprite that replaces every pixel of the view it is drawn over: an opaque
// picture, untinted in alpha, not turned, reaching past the view's edges.
bool HidesView(SpriteRenderer& s, const ViewTransform& vt, Rect vp) {
  const Texture* tex = s.sprite.Get();
  if (!tex || !tex->Opaque() || Byte(s.color.a) != 255 || !Unturned(s.Object().Rotation())) return false;
  return Covers(Place(s, vt).rect, vp, 0.01f);
}

}  // namespace

// Steps down through the backends: a window that cannot be opened becomes an off-screen surface,
// and if that gets no renderer, the null backend. When a window opens but neither renderer attempt
// succeeds, the backend stays Window with a null renderer, so drawing code must test renderer, not
// backend.
RenderSystem::RenderSystem(World& w, RenderBackend kind, RenderConfig cfg)
    : world(w), backend(kind), config(std::move(cfg)) {
  // At least 1 x 1, so neither a window nor a surface is requested with an empty size.
  config.width = std::max(config.width, 1);
  config.height = std::max(config.height, 1);
  if (backend == RenderBackend::Window) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::Error(std::string("no window: SDL video did not start (") + SDL_GetError() + "); drawing off-screen");
      backend = RenderBackend::Offscreen;
    } else {
      window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window) {
        Log::Error(std::string("no window (") + SDL_GetError() + "); drawing off-screen");
        // Given back here because the destructor quits the subsystem only when a window exists.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        backend = RenderBackend::Offscreen;
      } else {
        // The software renderer draws into the window's own surface; left to
        // itself SDL would back that surface with an OpenGL texture, loading a
        // whole GL driver (about 90 MB) to show a bitmap.
        const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        // SDL returns null for an unset hint, which must not reach string_view. The hint below has
        // default priority, so a value from the environment stays in force.
        if (driver && std::string_view(driver) == "software")
          SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        Uint32 flags = SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer = SDL_CreateRenderer(window, -1, flags);
        if (!renderer) {
          Log::Info(std::string("accelerated renderer unavailable (") + SDL_GetError() + "); using the software one");
          SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
          renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer) Log::Error(std::string("no renderer: ") + SDL_GetError());
      }
    }
  }
  if (backend == RenderBackend::Offscreen) {
    // RGBA32 puts the bytes in R, G, B, A order in memory on any endianness, the layout that the
    // read-backs and SavePng also use.
    surface = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
      Log::Error(std::string("no off-screen renderer (") + SDL_GetError() + "); drawing nothing");
      backend = RenderBackend::Null;
    }
  }
  // SDL starts with blending off for fills; a translucent background needs it on. DrawWorld relies
  // on this state and restores it after an opaque fill.
  if (renderer) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

RenderSystem::~RenderSystem() {
  looks.Clear();
  turned.Clear();
  Texture::ReleaseAllGpu();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

int RenderSystem::OutputWidth() const {
  int w = config.width, h = config.height;
  // A resizable or high-DPI window may have another pixel count than the one configured, so the
  // renderer is asked; without one the configured size stands.
  if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
  return w;
}

int RenderSystem::OutputHeight() const {
  int w = config.width, h = config.height;
  if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
  return h;
}

OrthoView RenderSystem::MainView() const {
  const Camera* c = Camera::Main(world);
  // With no enabled camera a default view stands in, half height 3 at 5:3, so conversions still
  // give usable numbers.
  return c ? c->View() : OrthoView{};
}

Color RenderSystem::Background() const {
  const Camera* c = Camera::Main(world);
  return c ? c->backgroundColor : Camera{}.backgroundColor;
}

Vec2 RenderSystem::ScreenSize() const {
  return {static_cast<float>(OutputWidth()), static_cast<float>(OutputHeight())};
}

Rect RenderSystem::Viewport() const { return MainView().Viewport(ScreenSize()); }

Vec2 RenderSystem::WorldToScreen(Vec2 p) const { return MainView().WorldToScreen(p, ScreenSize()); }

Vec2 RenderSystem::ScreenToWorld(Vec2 s) const { return MainView().ScreenToWorld(s, ScreenSize()); }

const UiLayout& RenderSystem::Ui() const {
  ui.Build(world, Viewport(), ScreenSize());
  return ui;
}

bool RenderSystem::Pointer(PointerPhase phase, Vec2 screen) {
  // Laid out afresh: objects may have gone since the last frame was drawn.
  ui.Build(world, Viewport(), ScreenSize());
  return ui.Pointer(phase, screen);
}

bool RenderSystem::UiBlocks(Vec2 screen) {
  ui.Build(world, Viewport(), ScreenSize());
  return ui.Blocks(screen);
}

std::vector<RenderSystem::DrawnAt> RenderSystem::DrawnSizesOf(const std::vector<GameObject*>& roots) {
  std::vector<DrawnAt> out;
  Rect vp = Viewport();
  OrthoView view = MainView();
  if (view.halfHeight <= 0) return out;
  const float ppu = vp.h / (2 * view.halfHeight);
  Texture::SetDrawDensity(ppu);
  // The roots are not in the world yet: whether a thing shows is its own
  // switch and its parents'.
  std::vector<Canvas*> canvases;
  auto visit = [&](auto& self, GameObject& o, bool shown) -> void {
    shown = shown && o.ActiveSelf();
    if (auto* c = o.GetComponent<Canvas>(); c && shown && c->Enabled()) canvases.push_back(c);
    for (auto* s : o.GetComponents<SpriteRenderer>()) {
      Texture* tex = s->sprite.Get();
      if (!tex || tex->Readable()) continue;
      Vec2 scale = o.LossyScale(), size = s->DrawSize();
      out.push_back({tex, static_cast<int>(std::abs(size.x * scale.x) * ppu),
                     static_cast<int>(std::abs(size.y * scale.y) * ppu), shown && s->Enabled()});
    }
    for (GameObject* child : o.Children()) self(self, *child, shown);
  };
  for (GameObject* root : roots) visit(visit, *root, true);
  // The scene's own canvases, not the world's (still the scene before it);
  // the next frame lays out the world afresh.
  ui.Build(std::move(canvases), vp, ScreenSize());
  for (const UiNode& n : ui.Nodes())
    if (n.image && !n.image->sprite.Empty())
      if (Texture* t = n.image->sprite.Get(); t && !t->Readable()) {
        Rect r = ImageRect(n, t);
        out.push_back({t, static_cast<int>(r.w), static_cast<int>(r.h), true});
      }
  return out;
}

// Advances the emitters once per update. One that is switched off is not stepped, so its particles
// freeze and continue when it comes back.
void RenderSystem::LateUpdate(float dt) {
  for (ParticleEmitter* e : world.ComponentsOfType<ParticleEmitter>())
    if (e->IsActiveAndEnabled()) e->Step(dt);
}

void RenderSystem::DrawWorld(const OrthoView& view, Color background, Rect vp, const Texture* exclude,
                             bool backgroundDrawn, bool hidden, bool bars) {
  std::vector<WorldItem> items;
  Drawables kinds;
  for (GameObject* root : world.Roots()) Collect(*root, kinds, layers, items);
  std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  ViewTransform vt{vp, view.center, view.halfHeight > 0 ? vp.h / (2 * view.halfHeight) : 0};
  // What the frontmost full-view picture hides is skipped, the background
  // fill too: a popup's board over a level costs one picture, not the level.
  std::size_t first = 0;
  for (std::size_t i = items.size(); i-- > 0;)
    if (items[i].sprite && items[i].sprite->sprite.Get() != exclude && HidesView(*items[i].sprite, vt, vp)) {
      first = i;
      backgroundDrawn = true;
      break;
    }
  // Pictures shown for the first time (a popup a Start switched on, sprites
  // made by code): decoded all at once on workers, not one after another here.
  // A few small ones (a mouth's smile) cost less here than starting workers.
  std::vector<Texture*> undecoded;
  long long pixels = 0;
  for (std::size_t i = first; i < items.size(); ++i)
    if (SpriteRenderer* s = items[i].sprite)
      if (Texture* t = s->sprite.Get(); t && t != exclude && !t->Readable() && t->NeedsUpload(renderer)) {
        undecoded.push_back(t);
        pixels += static_cast<long long>(t->Width()) * t->Height();
      }
  if (undecoded.size() > 1 && pixels > 512 * 512) GetImagesReady(std::move(undecoded), renderer);
  if (!backgroundDrawn && !hidden) {
    SDL_SetRenderDrawColor(renderer, Byte(background.r), Byte(background.g), Byte(background.b), Byte(background.a));
    SDL_FRect bg{vp.x, vp.y, vp.w, vp.h};
    // An opaque background replaces what is there: blending it would cost a
    // full-screen read for the same pixels.
    bool opaque = Byte(background.a) == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer, &bg);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  SetClip(renderer, vp);
  backdrop = {};
  // Each sprite's copy as drawn, for the bars' pass to draw the same pixels.
  std::vector<Texture::Sized> drawn(bars ? items.size() : 0);
  for (std::size_t i = first; i < items.size(); ++i) {
    const WorldItem& it = items[i];
    if (SpriteRenderer* s = it.sprite) {
      Texture* tex = s->sprite.Get();
      if (!tex || tex == exclude) continue;
      GameObject& o = s->Object();
      // Under a full-screen UI picture only the backdrop of the bars is wanted.
      if (hidden && (backdrop.texture.texture || !Unturned(o.Rotation()))) continue;
      Placement p = Place(*s, vt);
      if (hidden && !Covers(p.rect, vp, 1)) continue;
      bool lookSteady = false;
      Texture::Sized gpu =
          SizedFor(s, tex, p.w, p.h, LookKey(o.Rotation(), p.mirrorX, p.mirrorY, s->color), &lookSteady);
      if (!hidden) {
        DrawQuad(renderer, gpu, p.at, p.w, p.h, s->pivot, o.Rotation(), p.mirrorX, p.mirrorY, s->color, &turned,
                 lookSteady && !exclude ? &looks : nullptr, s, frame);
        ++stats.draws;
        if (bars) drawn[i] = gpu;
      }
      // The backmost picture that covers the whole view is the scene's
      // background: the bars beside the view continue its edges.
      if (!backdrop.texture.texture && !exclude && Unturned(o.Rotation()) && Covers(p.rect, vp, 1))
        backdrop = {gpu, p.rect, s->color, p.mirrorX, p.mirrorY};
    } else if (ParticleEmitter* e = it.emitter; e && !hidden) {
      Texture* tex = e->sprite.Empty() ? DiscTexture().get() : e->sprite.Get();
      if (!tex || tex == exclude) continue;
      // Sizes in motion: one copy, at the largest size drawn, scaled for the rest.
      float biggest = std::max(e->startSize, e->endSize) * vt.ppu;
      Texture::Sized gpu = tex->GpuAt(renderer, static_cast<int>(biggest), static_cast<int>(biggest), false);
      for (const Particle& p : e->Particles()) {
        float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        float size = (e->startSize + (e->endSize - e->startSize) * t) * vt.ppu;
        DrawQuad(renderer, gpu, vt.ToScreen(p.position), size, size, {0.5f, 0.5f}, e->sprite.Empty() ? 0 : p.rotation,
                 false, false, Color::Lerp(e->startColor, e->endColor, t), &turned);
        ++stats.draws;
      }
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  if (!bars) return;
  FillBars(vp);
  if (hidden) return;
  // A sprite that crosses the view's edge goes on into the bar beside it, as
  // it would on a screen that wide; one wholly outside the view (waiting to
  // come in) stays unseen.
  for (Rect bar : Bars(vp)) {
    SetClip(renderer, bar);
    for (std::size_t i = first; i < items.size(); ++i) {
      SpriteRenderer* s = items[i].sprite;
      if (!s || !drawn[i].texture) continue;
      GameObject& o = s->Object();
      Placement p = Place(*s, vt);
      Rect box = p.rect;
      if (!Unturned(o.Rotation())) {
        // Turned: the circle its corners sweep, a bound that is never short.
        float dx = std::max(p.at.x - p.rect.x, p.rect.x + p.rect.w - p.at.x);
        float dy = std::max(p.at.y - p.rect.y, p.rect.y + p.rect.h - p.at.y);
        float radius = std::hypot(dx, dy);
        box = {p.at.x - radius, p.at.y - radius, 2 * radius, 2 * radius};
      }
      if (Intersect(box, vp).w <= 0 || Intersect(box, vp).h <= 0) continue;
      if (Intersect(box, bar).w <= 0 || Intersect(box, bar).h <= 0) continue;
      DrawQuad(renderer, drawn[i], p.at, p.w, p.h, s->pivot, o.Rotation(), p.mirrorX, p.mirrorY, s->color, &turned);
      ++stats.draws;
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

// Sizes that tween every frame never settle; three frames at one size do.
constexpr int kSteadyFrames = 3;

Texture::Sized RenderSystem::SizedFor(const void* drawer, Texture* texture, float w, float h, std::uint64_t look,
                                      bool* lookSteady) {
  int iw = static_cast<int>(w), ih = static_cast<int>(h);
  DrawnSize& d = drawnSizes[drawer];
  if (d.width == iw && d.height == ih && d.lastFrame + 1 >= frame) {
    ++d.frames;
    d.lookFrames = d.look == look ? d.lookFrames + 1 : 0;
  } else {
    d = {iw, ih, 0, frame, look, 0};
  }
  d.look = look;
  d.lastFrame = frame;
  if (lookSteady) *lookSteady = d.lookFrames >= kSteadyFrames;
  return texture->GpuAt(renderer, iw, ih, d.frames >= kSteadyFrames);
}

Rect RenderSystem::ImageRect(const UiNode& n, const Texture* tex) const {
  Rect dst = ui.ToScreen(n.canvas, n.rect);
  if (!n.image || !n.image->preserveAspect || !tex || tex->Width() <= 0 || tex->Height() <= 0) return dst;
  float k = std::min(dst.w / tex->Width(), dst.h / tex->Height());
  return {dst.x + (dst.w - tex->Width() * k) / 2, dst.y + (dst.h - tex->Height() * k) / 2, tex->Width() * k,
          tex->Height() * k};
}

// The strips of output beside the view (none when the view fills it); the
// view lies on whole pixels.
std::vector<Rect> RenderSystem::Bars(Rect vp) const {
  const float outW = static_cast<float>(OutputWidth()), outH = static_cast<float>(OutputHeight());
  const float left = vp.x, right = vp.x + vp.w, top = vp.y, bottom = vp.y + vp.h;
  std::vector<Rect> bars;
  for (Rect r : {Rect{0, 0, left, outH}, Rect{right, 0, outW - right, outH}, Rect{left, 0, right - left, top},
                 Rect{left, bottom, right - left, outH - bottom}})
    if (r.w >= 1 && r.h >= 1) bars.push_back(r);
  return bars;
}

// A screen of another shape than the view: the bars beside it carry on the
// scene's background, over the camera's colour. Where the picture reaches past
// the view (a zoomed scene), its own pixels; beyond its edges, its mirror
// image, so tiles, dots, stripes and floors go on as they are instead of
// smearing into streaks.
void RenderSystem::FillBars(Rect vp) {
  if (!backdrop.texture.texture) return;
  const Texture::Sized& t = backdrop.texture;
  const Rect& r = backdrop.rect;
  Tint(t.texture, backdrop.color);
  // A picture's outermost pixels are often its soft, anti-aliased border: the
  // mirror images leave out this many on the side that meets the picture, so
  // the seam is not a doubled line.
  constexpr int kSeam = 2;
  constexpr Uint8 kHaze = 70;  // of 255
  const float perX = r.w / t.width, perY = r.h / t.height;  // output pixels a texel
  // The picture (side 0) or its mirror image on a side (-1 before, +1 after) of each axis.
  auto copy = [&](Rect bar, int sideX, int sideY) {
    SDL_Rect src{0, 0, t.width, t.height};
    Rect at = r;
    auto trim = [&](int side, bool mirrored, int& srcAt, int& srcLen, float& dstAt, float& dstLen, float per) {
      if (side == 0) return;
      const int seam = srcLen >= 32 * kSeam ? kSeam : 0;  // a tiny picture has no soft border to spare
      srcLen -= seam;
      // Leave out the texels that meet the picture: its first ones for a copy before it, unless mirrored.
      if ((side > 0) == mirrored) srcAt += seam;
      dstLen -= seam * per;
      dstAt += side < 0 ? -dstLen : dstLen + seam * per;
    };
    trim(sideX, backdrop.mirrorX, src.x, src.w, at.x, at.w, perX);
    trim(sideY, backdrop.mirrorY, src.y, src.h, at.y, at.h, perY);
    if (Intersect(at, bar).w <= 0 || Intersect(at, bar).h <= 0) return;
    SDL_FRect dst{at.x, at.y, at.w, at.h};
    int flip = ((sideX != 0) != backdrop.mirrorX ? SDL_FLIP_HORIZONTAL : 0) |
               ((sideY != 0) != backdrop.mirrorY ? SDL_FLIP_VERTICAL : 0);
    if (flip) SDL_RenderCopyExF(renderer, t.texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    else SDL_RenderCopyF(renderer, t.texture, &src, &dst);
    ++stats.draws;
    if (sideX != 0 || sideY != 0) {
      // A light haze over the mirror image: a shelf or a sun seen twice reads
      // as scenery beside the picture, not as a second place to play.
      Rect hazed = Intersect(at, bar);
      SDL_FRect veil{hazed.x, hazed.y, hazed.w, hazed.h};
      SDL_SetRenderDrawColor(renderer, 255, 255, 255, kHaze);
      SDL_RenderFillRectF(renderer, &veil);
    }
  };
  for (Rect bar : Bars(vp)) {
    SetClip(renderer, bar);
    // Only the copies that reach into this bar are drawn; the clip cuts the rest.
    for (auto [sideX, sideY] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) copy(bar, sideX, sideY);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

int RenderSystem::UiCover(Rect area) const {
  const auto& nodes = ui.Nodes();
  for (int i = static_cast<int>(nodes.size()); i-- > 0;) {
    const UiNode& n = nodes[i];
    if (!n.image) continue;
    const Texture* tex = n.image->sprite.Empty() ? WhiteTexture().get() : n.image->sprite.Get();
    Color c = n.image->color;
    if (n.button && n.button->IsPressed()) c = Mul(c, n.button->pressedColor);
    if (!tex || !tex->Opaque() || Byte(c.a) != 255) continue;
    if (Covers(Intersect(ImageRect(n, tex), ui.ToScreen(n.canvas, n.clip)), area, 0.01f)) return i;
  }
  return -1;
}

void RenderSystem::DrawUi(int from) {
  // A dialog opening shows several images not decoded yet: all at once, on workers.
  std::vector<Texture*> pending;
  for (const UiNode& n : ui.Nodes())
    if (Rect clip = ui.ToScreen(n.canvas, n.clip); n.image && !n.image->sprite.Empty() && clip.w > 0 && clip.h > 0)
      if (Texture* t = n.image->sprite.Get(); t && t->NeedsUpload(renderer)) {
        Rect r = ImageRect(n, t);
        t->WantSize(static_cast<int>(r.w), static_cast<int>(r.h));
        pending.push_back(t);
      }
  if (!pending.empty()) {
    Uint64 start = SDL_GetPerformanceCounter();
    std::size_t count = pending.size();
    GetImagesReady(std::move(pending), renderer);
    double ms = (SDL_GetPerformanceCounter() - start) * 1000.0 / SDL_GetPerformanceFrequency();
    Log::Debug(std::to_string(count) + " images made ready as they were shown, in " +
               std::to_string(static_cast<int>(std::lround(ms))) + " ms");
  }
  const auto& nodes = ui.Nodes();
  for (std::size_t i = std::max(from, 0); i < nodes.size(); ++i) {
    const UiNode& n = nodes[i];
    if (!n.image && !n.text) continue;
    Rect clip = ui.ToScreen(n.canvas, n.clip);
    if (clip.w <= 0 || clip.h <= 0) continue;
    SetClip(renderer, clip);
    Rect dst = ui.ToScreen(n.canvas, n.rect);
    if (n.image) {
      Texture* tex = n.image->sprite.Empty() ? WhiteTexture().get() : n.image->sprite.Get();
      Color c = n.image->color;
      if (n.button && n.button->IsPressed()) c = Mul(c, n.button->pressedColor);
      Rect r = ImageRect(n, tex);
      if (n.image->sprite.Empty() && c.a > 0) {
        // A plain rectangle (a popup's dim over the whole screen): a fill
        // blends the same pixels as a stretched white texel, at a fraction of
        // the cost on the software renderer.
        SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_FRect fill{r.x, r.y, r.w, r.h};
        SDL_RenderFillRectF(renderer, &fill);
        ++stats.draws;
      } else if (tex && c.a > 0) {
        DrawQuad(renderer, SizedFor(n.image, tex, r.w, r.h), {r.x, r.y + r.h}, r.w, r.h, {0, 0}, 0, false, false, c,
                 nullptr);
        ++stats.draws;
      }
    }
    if (n.text && n.text->color.a > 0) {
      int px = static_cast<int>(std::lround(n.text->fontSize * n.scale * ui.CanvasScale(n.canvas)));
      auto tex = n.text->Rasterize(px, std::max(1, static_cast<int>(dst.w)));
      if (SDL_Texture* gpu = tex ? tex->Gpu(renderer) : nullptr) {
        int a = static_cast<int>(n.text->alignment);
        float w = static_cast<float>(tex->Width()), h = static_cast<float>(tex->Height());
        float x = dst.x + (dst.w - w) * (a % 3) / 2.f;
        float y = dst.y + (dst.h - h) * (a / 3) / 2.f;
        Tint(gpu, n.text->color);
        SDL_FRect d{std::round(x), std::round(y), w, h};
        SDL_RenderCopyF(renderer, gpu, nullptr, &d);
        ++stats.draws;
      }
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void RenderSystem::Render() {
  if (auto* scenes = world.GetSystem<SceneManager>(); scenes && scenes->SortingLayers() != declaredLayers) {
    declaredLayers = scenes->SortingLayers();
    layers.Set(declaredLayers);
  }
  // Screen <-> world conversions of the camera, input and game code use this frame's output.
  Camera::SetScreenSize(OutputWidth(), OutputHeight());
  CollectDecodedImages();
  Rect vp = Viewport();
  ui.Build(world, vp, ScreenSize());
  ++frame;
  if (frame % 64 == 0) {
    std::erase_if(drawnSizes, [&](const auto& e) { return e.second.lastFrame + 1 < frame; });
    looks.Prune(frame - 1);
  }
  if (OrthoView view = MainView(); view.halfHeight > 0) Texture::SetDrawDensity(vp.h / (2 * view.halfHeight));
  if (!renderer || !drawing) {
    captureNext = false;
    return;
  }
  SDL_SetRenderTarget(renderer, nullptr);
  stats = {};
  const std::uint64_t looksBefore = looks.Made();
  // The output is cleared to the view's own background, bars too.
  Color background = Background();
  const Rect output{0, 0, static_cast<float>(OutputWidth()), static_cast<float>(OutputHeight())};
  bool fills = Byte(background.a) == 255 && Covers(vp, output, 0);
  // A full-screen UI picture (an advert, a panel) hides the world under it:
  // the world is not drawn, and the bars only where it leaves them showing.
  const int uiCover = UiCover(vp);
  const bool barsHidden = fills || (uiCover >= 0 && UiCover(output) == uiCover);
  SDL_SetRenderDrawColor(renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
  SDL_RenderClear(renderer);
  if (uiCover < 0 || !barsHidden) DrawWorld(MainView(), background, vp, nullptr, fills, uiCover >= 0, !barsHidden);
  DrawUi(uiCover);
  stats.looksMade = static_cast<int>(looks.Made() - looksBefore);
  if (captureNext) {
    captureNext = false;
    // The last capture's pixels are reused when nobody else holds them (the
    // app captures every frame to keep the last one).
    bool reuse = captured && captured.use_count() == 1 && captured->Width() == OutputWidth() &&
                 captured->Height() == OutputHeight();
    auto frame = reuse ? captured : std::make_shared<Texture>(OutputWidth(), OutputHeight());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->MutableRgba().data(),
                             frame->Width() * 4) == 0)
      captured = frame;
    else
      Log::Error(std::string("frame read-back failed: ") + SDL_GetError());
  }
  SDL_RenderPresent(renderer);
  Texture::EndFrame();
}

void RenderSystem::RenderToTexture(RenderTexture& target, const Camera& camera) {
  RenderToTexture(target, camera.View(), camera.backgroundColor);
}

// Draws the world without UI into the target, then copies the pixels back to its CPU side. Without
// a renderer it returns and leaves the target as it was. The output is made the render target
// again at the end.
void RenderSystem::RenderToTexture(RenderTexture& target, const OrthoView& view, Color background) {
  if (!renderer) return;
  SDL_Texture* gpu = target.Gpu(renderer);
  if (!gpu || SDL_SetRenderTarget(renderer, gpu) != 0) {
    Log::Error(std::string("off-screen render failed: ") + SDL_GetError());
    return;
  }
  // Cleared to transparent, so bars around a view of another shape stay see-through here, where
  // Render paints them black.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  Rect vp = view.Viewport({static_cast<float>(target.Width()), static_cast<float>(target.Height())});
  DrawWorld(view, background, vp, &target);
  // Must run before the target is switched back, as SDL reads from the current render target.
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, target.MutableRgba().data(), target.Width() * 4);
  target.MarkFresh();
  SDL_SetRenderTarget(renderer, nullptr);
}

// Wraps the texture's CPU pixels in a surface without copying them. The const_cast is there
// because SDL asks for a mutable pointer, though saving only reads. Returns false, with the reason
// logged, when the surface or the file cannot be made.
bool SavePng(const Texture& texture, const std::filesystem::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Rgba().data()), texture.Width(),
                                                      texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error(std::string("cannot write ") + file.string() + ": " + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok) Log::Error(std::string("cannot write ") + file.string() + ": " + IMG_GetError());
  // Frees the wrapper alone; the pixels still belong to the texture.
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
