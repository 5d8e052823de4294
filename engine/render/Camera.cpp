/*
 * Converts between screen pixels and world units for an orthographic view. OrthoView does the
 * arithmetic on plain values; Camera builds one from its object's position and passes in the
 * process-wide screen size, so its answers are only as current as the last SetScreenSize. Both
 * conversions start from the same Viewport, which keeps them inverse to each other and aligned
 * with the bars.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {
namespace {
Vec2 screenSize{1000, 600};
}

// In whole pixels: a view edge inside a pixel would leave that pixel to
// neither the view's pictures (the software renderer cuts them short) nor the bar.
Rect OrthoView::Viewport(Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || aspect <= 0) return {0, 0, screen.x, screen.y};
  // Wider than the view, so bars go left and right: 1200 x 600 at 5:3 gives w = 1000 and x = 100.
  if (screen.x / screen.y > aspect) {
    float w = std::min(screen.x, std::round(screen.y * aspect));
    return {std::floor((screen.x - w) / 2), 0, w, screen.y};
  }
  float h = std::min(screen.y, std::round(screen.x / aspect));
  return {0, std::floor((screen.y - h) / 2), screen.x, h};
}

Vec2 OrthoView::ScreenToWorld(Vec2 px, Vec2 screen) const {
  Rect vp = Viewport(screen);
  if (vp.w <= 0 || vp.h <= 0) return center;
  float u = (px.x - vp.x) / vp.w, v = (px.y - vp.y) / vp.h;
  // Screen y runs down and world y up, hence 0.5 - v: by default the view's top-left pixel maps to
  // center + (-5, 3).
  return {center.x + (u - 0.5f) * 2 * halfHeight * aspect, center.y + (0.5f - v) * 2 * halfHeight};
}

Vec2 OrthoView::WorldToScreen(Vec2 world, Vec2 screen) const {
  Rect vp = Viewport(screen);
  if (halfHeight <= 0 || aspect <= 0) return {vp.x + vp.w / 2, vp.y + vp.h / 2};
  float u = (world.x - center.x) / (2 * halfHeight * aspect) + 0.5f;
  float v = 0.5f - (world.y - center.y) / (2 * halfHeight);
  return {vp.x + u * vp.w, vp.y + v * vp.h};
}

void Camera::SetAspect(float widthOverHeight) {
  // Zero, negative and NaN all fail this test and leave the previous shape, so the divisions by
  // aspect stay defined.
  if (widthOverHeight > 0) aspect = widthOverHeight;
}

OrthoView Camera::View() const { return {Object().Position(), orthographicSize, aspect}; }
Rect Camera::Viewport() const { return View().Viewport(screenSize); }
Vec2 Camera::ScreenToWorld(Vec2 px) const { return View().ScreenToWorld(px, screenSize); }
Vec2 Camera::WorldToScreen(Vec2 world) const { return View().WorldToScreen(world, screenSize); }

Camera* Camera::Main() {
  World* w = World::Current();
  return w ? Main(*w) : nullptr;
}

Camera* Camera::Main(const World& world) {
  Camera* first = nullptr;
  for (auto* c : world.ComponentsOfType<Camera>()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->Object().CompareTag("MainCamera")) return c;
    // Remembered only as the fallback; a tagged camera later in the list still wins.
    if (!first) first = c;
  }
  return first;
}

void Camera::SetScreenSize(int width, int height) {
  screenSize = {static_cast<float>(std::max(width, 0)), static_cast<float>(std::max(height, 0))};
}

Vec2 Camera::ScreenSize() { return screenSize; }

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("backgroundColor", &Camera::backgroundColor);
  t.Method("SetAspect", &Camera::SetAspect);
}

void CameraAspect::SetAspect(float widthOverHeight) {
  aspect = widthOverHeight;
  Apply();
}

void CameraAspect::Apply() {
  // Without a Camera on the object nothing happens now, but the stored aspect is applied at the
  // next wake or enable.
  if (auto* camera = GetComponent<Camera>()) camera->SetAspect(aspect);
}

void CameraAspect::Reflect(TypeBuilder<CameraAspect>& t) {
  t.Field("aspect", &CameraAspect::aspect);
  t.Method("SetAspect", &CameraAspect::SetAspect);
}

}  // namespace engine
