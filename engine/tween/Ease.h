#pragma once
// Easing curves: t in [0, 1] -> progress (bounce eases overshoot nothing).
namespace engine {

enum class Ease { OutQuad, Linear, InQuad, InOutQuad, OutBounce, InBounce, OutBack };

float Evaluate(Ease ease, float t);

}  // namespace engine
