#pragma once
// RenderSystem: the renderer, the world's sprites and particles through the main camera, then the canvases.
//
// The renderer: draws the world's sprites and particles through the main camera
// (sorting layer, then order in layer, then hierarchy order), then every canvas
// above them, and presents the frame. Backends: a window (SDL_Renderer,
// accelerated with vsync, software if that fails), an off-screen software
// target (headless screenshots, pixel tests), and null (no pixels at all; the
// UI is still laid out and takes taps, particles still run).
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SteadyLook.h"
#include "engine/render/TurnedCopy.h"
#include "engine/render/UiLayout.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

enum class RenderBackend { Null, Offscreen, Window };

struct RenderConfig {
  int width = 1000, height = 600;  // window or off-screen target, pixels
  std::string title = "Tiny Day";
  bool vsync = true;
};

class RenderSystem : public System {
 public:
  RenderSystem(World& world, RenderBackend backend, RenderConfig config = {});
  ~RenderSystem() override;

  RenderBackend Backend() const { return backend; }
  bool HasPixels() const { return renderer != nullptr; }
  SDL_Window* Window() const { return window; }
  SDL_Renderer* Renderer() const { return renderer; }
  // Output size in pixels (the window's drawable size, or the target's).
  int OutputWidth() const;
  int OutputHeight() const;
  // The letterboxed area of the output that the camera and canvases use
  // (output pixels, top-left origin).
  Rect Viewport() const;

  // The main camera's view this frame (10 x 6 units around the origin without one).
  OrthoView MainView() const;
  Color Background() const;
  // Screen (output pixels, top-left origin) <-> world units, through the main camera.
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

  SortingLayers& Layers() { return layers; }
  // The UI laid out for the world as it is now. Laid out afresh on each call:
  // the last frame's layout may point at objects a scene load has destroyed.
  const UiLayout& Ui() const;

  // Pointer in output pixels; true when the UI takes it (world colliders must
  // then not see it).
  bool Pointer(PointerPhase phase, Vec2 screen);
  bool UiBlocks(Vec2 screen);

  // The next Render() keeps a copy of the finished frame (before presenting).
  void CaptureNextFrame() { captureNext = true; }
  const Texture* CapturedFrame() const { return captured.get(); }
  // Off, Render() lays out the UI and takes decoded images as ever but draws
  // nothing, as the null backend: a screenshot of a long run in simulated
  // time draws only its last frames.
  void SetDrawing(bool on) { drawing = on; }
  // Draws the world as seen by `view` (or a camera) into target and reads its
  // pixels back. Sprites showing target itself are left out.
  void RenderToTexture(RenderTexture& target, const OrthoView& view, Color background = {0, 0, 0, 0});
  void RenderToTexture(RenderTexture& target, const Camera& camera);

  // The size each image that the objects under `roots` draw is drawn at now,
  // and whether it shows in their first frame (its object and component
  // switched on): a scene's load makes the shown sizes before that frame and
  // the others after it. Sets the draw density from the main view.
  struct DrawnAt {
    Texture* texture = nullptr;
    int width = 0, height = 0;
    bool shown = false;
  };
  std::vector<DrawnAt> DrawnSizesOf(const std::vector<GameObject*>& roots);

  // What the last Render() put on the output: quads copied (sprites,
  // particles, UI images and texts; what an opaque full-screen picture in
  // front hides is not drawn), and tinted, turned or mirrored looks paid for
  // afresh rather than copied from the kept one.
  struct FrameStats {
    int draws = 0;
    int looksMade = 0;
  };
  const FrameStats& LastFrameStats() const { return stats; }

  void LateUpdate(float dt) override;
  void Render() override;

 private:
  // hidden: the UI covers the view; only the backdrop for the bars is found.
  // bars: the output beside the view is filled too (the main view only).
  void DrawWorld(const OrthoView& view, Color background, Rect viewport, const Texture* exclude,
                 bool backgroundDrawn = false, bool hidden = false, bool bars = false);
  Vec2 ScreenSize() const;
  // The frontmost UI node whose opaque image covers `area` wholly (-1: none).
  int UiCover(Rect area) const;
  void DrawUi(int from);
  void FillBars(Rect viewport);
  std::vector<Rect> Bars(Rect viewport) const;
  Rect ImageRect(const UiNode& node, const Texture* texture) const;
  // The renderer copy of `texture` for `drawer` (a sprite or UI image) drawn
  // at w x h output pixels this frame.
  // `look` tells its turn, mirroring and tint; lookSteady says whether they
  // held for a few frames too.
  Texture::Sized SizedFor(const void* drawer, Texture* texture, float w, float h, std::uint64_t look = 0,
                          bool* lookSteady = nullptr);

  World& world;
  RenderBackend backend;
  RenderConfig config;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  struct SDL_Surface* surface = nullptr;  // the off-screen target
  SortingLayers layers;
  std::vector<std::string> declaredLayers;
  mutable UiLayout ui;  // a cache of the world's UI, rebuilt before each use
  bool captureNext = false;
  bool drawing = true;
  std::shared_ptr<Texture> captured;
  // How long each drawer has drawn at its present size: a size held for a
  // few frames is steady and earns a copy of its own.
  struct DrawnSize {
    int width = 0, height = 0, frames = 0;
    std::uint64_t lastFrame = 0;
    std::uint64_t look = 0;
    int lookFrames = 0;
  };
  std::unordered_map<const void*, DrawnSize> drawnSizes;
  SteadyLooks looks;
  TurnedCopies turned;
  // The backmost sprite that covered the main view, as last drawn.
  struct Backdrop {
    Texture::Sized texture;
    Rect rect;
    Color color;
    bool mirrorX = false, mirrorY = false;
  } backdrop;
  std::uint64_t frame = 0;
  FrameStats stats;
};

// Writes a texture to a PNG file; false, with an error line, on failure.
bool SavePng(const Texture& texture, const std::filesystem::path& file);

}  // namespace engine
