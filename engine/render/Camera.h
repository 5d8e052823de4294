#pragma once
// The orthographic camera.
// At the reference 5:3 shape it shows 10 x 6 world units (orthographicSize 3 =
// half the height) centred on its object; a screen of another shape shows the
// same view whole, centred on whole pixels, with bars above and below or left
// and right that the renderer fills with the scene. Screen points are pixels,
// top-left origin, y down, over the whole
// screen; the app sets the screen size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

// What a camera shows, as plain values (also for code without a Camera).
struct OrthoView {
  static constexpr float referenceAspect = 10.f / 6.f;
  Vec2 center;
  float halfHeight = 3;
  float aspect = referenceAspect;  // width over height of the view

  // The screen rectangle the view fills: the largest of its shape, centred.
  Rect Viewport(Vec2 screenSize) const;
  Vec2 ScreenToWorld(Vec2 screenPx, Vec2 screenSize) const;
  Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
};

class Camera : public Component {
 public:
  float orthographicSize = 3;
  Color backgroundColor{0.55f, 0.78f, 0.93f, 1};

  float Aspect() const { return aspect; }
  void SetAspect(float widthOverHeight);
  OrthoView View() const;
  Rect Viewport() const;
  Vec2 ScreenToWorld(Vec2 screenPx) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // The first enabled camera tagged "MainCamera", else the first enabled camera,
  // else null. Main() looks in the current world.
  static Camera* Main();
  static Camera* Main(const World& world);
  // The screen in pixels, one for the process (the app's window).
  static void SetScreenSize(int width, int height);
  static Vec2 ScreenSize();

  static void Reflect(TypeBuilder<Camera>& t);

 private:
  float aspect = OrthoView::referenceAspect;
};

// Sets its camera's shape when it wakes (and on SetAspect), for scenes that
// frame a view of another shape than 5:3.
class CameraAspect : public Component {
 public:
  float aspect = OrthoView::referenceAspect;
  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }
  void SetAspect(float widthOverHeight);
  static void Reflect(TypeBuilder<CameraAspect>& t);

 private:
  void Apply();
};

}  // namespace engine
