#pragma once
// A pixel mask on the sprite of its object.
// A brush that wipes (Clear: alpha to 0) or colours (Draw: pixels still visible
// take cPaint) a round dab of radius R inside a RectPaint-wide window, every
// frame its mode is not Default, at TargetBegin (or the touch point).
// ClearMatla drives it.
//
// Progress counts pixels whose four channels are all above 0. The count at
// wake is the 100 % reference; the count now is kept up to date by each dab,
// so CheckPixel() costs nothing however big the mask is. Beside the pixels the
// mask keeps two bits a pixel (visible, counted), so a dab costs its rows and
// the pixels it really changes: a wipe's dab over pixels wiped already is a
// few word operations a row. All this stays exact because the mask works on
// its sprite's private copy of the image (Sprite::Readable), which nothing
// else writes: a replay loads the image afresh and starts dirty again.
//
// The dab is placed through the sprite's own layout (size, pivot, the
// object's scale and turn), so one mask pixel is one texture pixel wherever
// the sprite is drawn.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Texture;
}

namespace game {

class Paint : public engine::Component {
 public:
  enum class PaintType { Draw = 0, Clear = 1, Default = 2 };

  bool ClearAwake = false;  // start fully transparent
  std::shared_ptr<engine::Texture> texture;  // the sprite's private copy, taken at wake
  PaintType myType = PaintType::Default;
  int RectPaint = 0;  // side of the brush's window, pixels
  float R = 0;        // brush radius, pixels
  int CountPixels = 0;  // counted pixels at wake
  engine::ObjectRef TargetBegin;  // the brush; empty: the touch point
  engine::Color cPaint = engine::Color::White();

  // Counted pixels now, in percent of those at wake (above 100 when colouring
  // adds some). A mask that had none at wake reads 0 while it has none and
  // 100 once it has any: a wipe of it is done at once, and nothing divides by 0.
  float CheckPixel() const;
  // Every pixel transparent, its colour kept.
  void ClearAll();
  // One Draw dab at Target (at the touch point when null).
  void PaintTexture(engine::GameObject* Target);
  void SetTargetBegin(engine::GameObject* t);

  // One dab of `type` centred on a world point (Default does nothing).
  void Dab(engine::Vec2 worldPoint, PaintType type);
  // Counted pixels now, as kept by the dabs.
  int Counted() const { return counted; }
  // Counts a texture's pixels the slow way, all of them.
  static int CountedPixels(const engine::Texture& texture);

  void Awake() override;
  void Start() override;
  void Update() override;
  static void Reflect(engine::TypeBuilder<Paint>& t);

 private:
  bool PixelAt(engine::Vec2 worldPoint, int& x, int& y);
  void TakeBits();
  const std::vector<int>& Reaches();
  int counted = 0;
  // The disc's half-width at each row distance 0..R, for the radius reachFor.
  std::vector<int> reaches;
  float reachFor = -1;
  // Bit x % 64 of word row * wordsPerRow + x / 64, rows in memory order (top first).
  int wordsPerRow = 0;
  std::vector<std::uint64_t> visibleBits;  // alpha above 0
  std::vector<std::uint64_t> countedBits;  // all four channels above 0
};

}  // namespace game
