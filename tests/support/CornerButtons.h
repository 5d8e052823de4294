#pragma once
// The in-level corner buttons (home, replay) and what must keep clear of them.
// A board, a bubble or a piece drawn under or against a corner button hides it,
// and a child's press meant for one lands on the other: a finger is about half
// a unit across, so a level keeps `kCornerClearance` between the two.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tests/support/TestGame.h"

namespace testsupport {

inline constexpr float kCornerClearance = 0.3f;  // world units

// The world box around every sprite drawn by `object` and, with `children`,
// by everything under it (active ones only, with their pivot, size, scale and
// rotation); w = 0 when nothing is drawn.
engine::Rect DrawnBox(engine::GameObject& object, bool children = true);

// The smallest gap, in world units, between what `object` draws and either
// corner button of the level frame ("Level/Canvas/Corner/..."): the larger of
// the horizontal and vertical gaps, negative when the boxes overlap. `which`
// names the nearer button, for the failure message.
float GapToCornerButtons(TestGame& game, engine::GameObject& object, std::string* which = nullptr);

}  // namespace testsupport
