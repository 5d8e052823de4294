#pragma once
// Capture: level 1's photo of the dressed character, in its frame.
//
// Level 1's photo: the photo button renders the scene through a dedicated
// camera into an off-screen image and shows it in the picture frame; saving
// plays the camera sound and opens the finish popup (the first time only).
// The picture lives in memory only, as the frame's sprite: nothing is
// written to storage. While the picture shows, `subjects` (what the photo is
// of: the character, her bag) are hidden, so the child sees them once, in the
// photo, and not again around the frame; they are back when the frame closes
// or the photo is kept.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Camera;
class RenderTarget;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

class FinishScreen;

class Capture : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SpriteRenderer> imgKhunghinh;  // the picture inside the frame
  engine::Ref<engine::RenderTarget> renderTexture;   // decides the photo's size
  engine::ObjectRef Khunghinh;                       // the frame; has a "state" animator
  engine::Ref<FinishScreen> finishsc;
  engine::ObjectRef GrBT1, GrBT2;                    // buttons hidden while the photo shows
  std::vector<engine::ObjectRef> subjects;           // hidden while the photo shows
  std::shared_ptr<engine::Texture> screenShot;       // the last photo
  bool IsShow = false;                               // the finish popup has been opened

  void CaptureScreen();
  void save();

  static void Reflect(engine::TypeBuilder<Capture>& t);
};

class SaveImg : public engine::Component {
 public:
  engine::Ref<Capture> cap;
  engine::ObjectRef Khunghih;  // the frame to hide
  void Save();
  static void Reflect(engine::TypeBuilder<SaveImg>& t);
};

// On the frame's closing control; its own object has a "state" animator whose
// closing clip (state 1) ends with a call of CloseCap.
class CloseCapture : public engine::Component {
 public:
  engine::ObjectRef gr;  // the frame
  engine::ObjectRef gr_button1, gr_button2;
  std::vector<engine::ObjectRef> subjects;  // shown again with the buttons
  void RunAniClose();
  void CloseCap();
  static void Reflect(engine::TypeBuilder<CloseCapture>& t);
};

}  // namespace game
