#pragma once
// A world with the render system on the off-screen software target (1000 x 600,
// so one world unit is 100 pixels and the canvas maps 1:1), and small helpers
// to make flat-coloured sprites and read the drawn frame back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {

struct Rgba {
  int r, g, b, a;
};

inline std::shared_ptr<engine::Texture> Solid(engine::Color c, int w = 200, int h = 200) {
  auto t = std::make_shared<engine::Texture>(w, h);
  t->Fill(c);
  return t;
}

class RenderFixture : public ::testing::Test {
 protected:
  explicit RenderFixture(engine::RenderBackend backend = engine::RenderBackend::Offscreen,
                         engine::RenderConfig config = {}) {
    engine::RegisterRenderTypes();
    world = std::make_unique<engine::World>();
    render = engine::InstallRender(*world, backend, config);
  }

  // A sprite of one flat colour, 1 x 1 world unit unless sized.
  engine::SpriteRenderer* AddSprite(const char* name, engine::Color c, engine::Vec2 at = {}, std::string layer = "Default",
                                    int order = 0) {
    engine::GameObject* o = world->CreateObject(name);
    o->SetPosition(at);
    auto* s = o->AddComponent<engine::SpriteRenderer>();
    s->sprite = engine::Sprite::Of(Solid(c));
    s->sortingLayer = std::move(layer);
    s->order = order;
    return s;
  }

  // Draws one frame and returns it.
  const engine::Texture& Draw() {
    render->CaptureNextFrame();
    world->Frame(1.f / 60.f);
    const engine::Texture* f = render->CapturedFrame();
    EXPECT_NE(f, nullptr);
    return *f;
  }

  // Pixel at output coordinates (top-left origin, y down), in bytes.
  static Rgba At(const engine::Texture& frame, int x, int y) {
    const auto& px = frame.Rgba();
    std::size_t i = (static_cast<std::size_t>(y) * frame.Width() + x) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }

  std::unique_ptr<engine::World> world;
  engine::RenderSystem* render = nullptr;
};

inline bool Near(Rgba p, Rgba q, int tolerance = 3) {
  return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, Rgba p) {
  return os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

}  // namespace rendertest
