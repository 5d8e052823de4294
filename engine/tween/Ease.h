#pragma once
// Easing curves: t in [0, 1] -> progress (bounce eases overshoot nothing).
namespace engine {

enum class Ease { OutQuad, Linear, InQuad, InOutQuad, OutBounce, InBounce, OutBack };

float Evaluate(Ease ease, float t);

// Names the eases for scene files ("OutQuad", "Linear", "InQuad", "InOutQuad",
// "OutBounce", "InBounce", "OutBack"). Idempotent; RegisterEngineTypes calls it.
void RegisterEaseNames();

}  // namespace engine
