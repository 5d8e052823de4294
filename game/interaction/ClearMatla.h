#pragma once
// The tool side of a pixel mask.
// A dragged tool (with its DrapItem and a sound source) that switches MyPaint's
// brush on at its working tip while the finger holds it, and ends the step when
// the mask is wiped to 2 % of its pixels (Clear) or coloured to 99 % (Draw). A
// wipe then clears the rest at once and, 1.1 s later, swaps the group
// (FinishGr) or wakes Next.
//
// The brush goes back to idle when the finger lifts, even when the step's end
// has switched the tool's touch area off by then (which keeps the release
// from reaching it).
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class ActiveToPlay;
class Paint;

class ClearMatla : public engine::Component {
 public:
  enum class PaintType { Draw = 0, Clear = 1 };

  engine::Ref<Paint> MyPaint;
  engine::ObjectRef PositionBegin;  // the working tip
  engine::Ref<ActiveToPlay> Next;
  engine::TemplateRef ParticlesFinish;  // may be empty
  int RectPaint = 0;
  int R = 0;
  PaintType myType = PaintType::Clear;
  bool FinishGr = false;  // after a wipe: swap CurrentGR for NextGr instead of waking Next
  engine::ObjectRef effWater;  // may be empty
  engine::ObjectRef Gr_water;  // may be empty
  engine::ObjectRef CurrentGR;
  engine::ObjectRef NextGr;
  engine::ObjectRef VetBanFace;  // may be empty
  bool check = false;  // the finger holds the tool
  engine::AudioClip audioeff;
  bool IsLoopSound = false;

  void CheckFinishMyGr();

  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  static void Reflect(engine::TypeBuilder<ClearMatla>& t);

 private:
  void Lift();
  void Celebrate();
  bool holding = false;  // this tool's brush is on, until the finger lifts
};

}  // namespace game
