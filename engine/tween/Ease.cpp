/*
 * Maps clamped time to progress along a curve, and registers the curve names. Each curve starts at
 * 0 and ends at 1, though OutBack rises above 1 on the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

#include "engine/core/Registry.h"

namespace engine {
namespace {
// Four parabolas that meet at 1; the later ones dip to 0.75, 0.9375 and 0.984375. For t = 0.5 the
// second applies: 0.5 - 0.5455 = -0.0455, giving 7.5625 * 0.00207 + 0.75, about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

void RegisterEaseNames() {
  RegisterEnum<Ease>({{"OutQuad", Ease::OutQuad},
                      {"Linear", Ease::Linear},
                      {"InQuad", Ease::InQuad},
                      {"InOutQuad", Ease::InOutQuad},
                      {"OutBounce", Ease::OutBounce},
                      {"InBounce", Ease::InBounce},
                      {"OutBack", Ease::OutBack}});
}

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InQuad: return t * t;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      // At t = 0.5, u is -0.5 and the result about 1.088, past the target before settling back.
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

}  // namespace engine
