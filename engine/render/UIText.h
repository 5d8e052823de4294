#pragma once
// A line (or wrapped lines) of text in the game's rounded font, placed in its UI rectangle by alignment.
// Rasterised at the window's real pixel size, so it stays crisp when the canvas
// is scaled; redone only when something changes.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class UIText : public Component {
 public:
  std::string text;
  int fontSize = 32;  // reference pixels
  Color color{0.2f, 0.2f, 0.25f, 1};
  TextAlignment alignment = TextAlignment::MiddleCenter;

  void SetText(const std::string& value) { text = value; }
  // White glyphs (tinted at draw time) for `pixelSize` and a wrap width in
  // pixels (0: no wrapping); null for empty text or without a font.
  std::shared_ptr<Texture> Rasterize(int pixelSize, int wrapWidth);
  static void Reflect(TypeBuilder<UIText>& t);

 private:
  std::string cachedText;
  int cachedSize = 0, cachedWrap = 0;
  std::shared_ptr<Texture> cached;
};

// The font file in use (Quicksand Bold, else DejaVu Sans); empty when none.
const std::string& UiFontPath();

}  // namespace engine
