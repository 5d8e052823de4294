#pragma once
// Keeps a hint hand whole on the screen.
// A hand sits beside and below the thing it points at, so beside a thing near
// an edge (a bin on the floor, a seat at the right) it would hang out of the
// view and the child would see half a finger. Where the hand's drawing (its
// sprites and its children's) comes closer than kHintViewMargin to an edge of
// the main camera's view, the hand moves in by that much; elsewhere it is left
// where its own motion put it.
//
// The trips (DragHint, RubHint) call it after placing the hand each frame;
// ActiveToPlay calls it for the tap and hold hands it shows, which stand
// still while their picture bobs: those move in once and stay, so the bob
// plays whole inside the view. A hand whose thing is itself outside the view
// (an icon bar still sliding in) is left alone, so it is not pushed away
// from a thing that is on its way.
namespace engine {
class GameObject;
}

namespace game {

inline constexpr float kHintViewMargin = 0.1f;  // world units

void KeepHintInView(engine::GameObject& hand, const engine::GameObject* thing = nullptr);

}  // namespace game
