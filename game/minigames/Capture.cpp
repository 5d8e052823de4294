/*
 * Takes a photo of the scene, shows it in a frame and puts the scene back afterwards.
 * CaptureScreen hides the buttons, renders the camera into a texture, copies it and swaps the
 * subjects for the framed picture. From there SaveImg leads to Capture::save, which also finishes
 * the level the first time, while CloseCapture brings back buttons and subjects without finishing.
 */
#include "game/minigames/Capture.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/ObjectParts.h"
#include "game/shell/FinishScreen.h"
#include "game/base/Paused.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
// Turns the photo's pixels into world units: 800 by 600 pixels give a picture of 8 by 6.
constexpr float kPhotoPixelsPerUnit = 100.f;

void SetActiveIfSet(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.Get()) g->SetActive(on);
}

void SetActiveIfSet(const std::vector<engine::ObjectRef>& all, bool on) {
  for (const auto& o : all) SetActiveIfSet(o, on);
}

// An RGB copy: the photo has no holes where the scene had none drawn.
std::shared_ptr<engine::Texture> OpaqueCopy(const engine::Texture& from) {
  auto out = engine::Texture::FromPixels(from.Width(), from.Height(), from.Rgba().data());
  auto& px = out->MutableRgba();
  // Pixels are four bytes, RGBA, so alpha sits at bytes 3, 7, 11 and so on; the colour bytes are
  // left as they were.
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  out->Apply();
  return out;
}
}  // namespace

void Capture::CaptureScreen() {
  // The buttons go before the render, so that they are not in the photo.
  SetActiveIfSet(GrBT1, false);
  SetActiveIfSet(GrBT2, false);
  if (auto* sound = SoundEffect::Find(GetWorld())) sound->PlayAudioCap();
  engine::RenderTarget* target = renderTexture.Get();
  if (!target) return;
  auto pixels = target->Texture();
  engine::Camera* cam = camera.Get();
  if (auto* render = GetWorld().GetSystem<engine::RenderSystem>(); render && cam)
    render->RenderToTexture(*pixels, *cam);
  screenShot = OpaqueCopy(*pixels);
  // Only after the render: hidden any earlier, the subjects would be missing from their own photo.
  SetActiveIfSet(subjects, false);
  if (auto* picture = imgKhunghinh.Get()) {
    picture->sprite = engine::Sprite::Of(screenShot);
    picture->size = {screenShot->Width() / kPhotoPixelsPerUnit, screenShot->Height() / kPhotoPixelsPerUnit};
    picture->pivot = {0.5f, 0.5f};
  }
  if (auto* frame = Khunghinh.Get()) {
    frame->SetActive(true);
    SetAnimatorState(*frame, 0);
  }
}

void Capture::save() {
  if (auto* sound = SoundEffect::Find(GetWorld())) sound->PlayAudioCapSucess();
  // IsShow lets Finish be called once; later saves just play the sound and swap the frame for the
  // subjects. It is a registered field, so a scene that sets it to true gets no finish from here.
  if (!IsShow) {
    IsShow = true;
    if (auto* finish = finishsc.Get()) finish->Finish();
  }
  SetActiveIfSet(Khunghinh, false);
  SetActiveIfSet(subjects, true);
}

void Capture::Reflect(engine::TypeBuilder<Capture>& t) {
  t.Field("camera", &Capture::camera);
  t.Field("imgKhunghinh", &Capture::imgKhunghinh);
  t.Field("renderTexture", &Capture::renderTexture);
  t.Field("Khunghinh", &Capture::Khunghinh);
  t.Field("finishsc", &Capture::finishsc);
  t.Field("GrBT1", &Capture::GrBT1);
  t.Field("GrBT2", &Capture::GrBT2);
  t.Field("subjects", &Capture::subjects);
  t.Field("IsShow", &Capture::IsShow);
  t.Method("CaptureScreen", &Capture::CaptureScreen);
  t.Method("save", &Capture::save);
}

void SaveImg::Save() {
  // save hides the frame that Capture refers to; the line after it hides this script's own
  // reference, even when cap is empty.
  if (auto* c = cap.Get()) c->save();
  SetActiveIfSet(Khunghih, false);
}

void SaveImg::Reflect(engine::TypeBuilder<SaveImg>& t) {
  t.Field("cap", &SaveImg::cap);
  // Spelled differently from Capture's "Khunghinh"; each string has to stay as it is for its own
  // field to be found.
  t.Field("Khunghih", &SaveImg::Khunghih);
  t.Method("Save", &SaveImg::Save);
}

// Sets only the animator state; the objects are switched by CloseCap, a separate call.
void CloseCapture::RunAniClose() { SetAnimatorState(Object(), 1); }

void CloseCapture::CloseCap() {
  // While the game is paused the call does nothing and is not kept for later, so the frame stays
  // until CloseCap is called again.
  if (GamePaused(*this)) return;
  SetActiveIfSet(gr_button1, true);
  SetActiveIfSet(gr_button2, true);
  SetActiveIfSet(subjects, true);
  SetActiveIfSet(gr, false);
}

void CloseCapture::Reflect(engine::TypeBuilder<CloseCapture>& t) {
  t.Field("gr", &CloseCapture::gr);
  t.Field("gr_button1", &CloseCapture::gr_button1);
  t.Field("gr_button2", &CloseCapture::gr_button2);
  t.Field("subjects", &CloseCapture::subjects);
  t.Method("RunAniClose", &CloseCapture::RunAniClose);
  t.Method("CloseCap", &CloseCapture::CloseCap);
}

}  // namespace game
