#pragma once
// The bathed child.
// The three children stand in lists of three in the same order everywhere
// (Bella, Ivy, Justin); the one chosen is the only entry that is on in the
// scene, so a step finds it as the first active entry of its own list.
#include <vector>

#include "engine/core/Ref.h"

namespace game {

class BabyControl;

// The index of the first entry that is on in the scene; -1 when none is.
int FirstActive(const std::vector<engine::ObjectRef>& children);
engine::GameObject* FirstActiveChild(const std::vector<engine::ObjectRef>& children);

// A reaction on every child of the list that is in the scene. The two not
// chosen stay off and silent: they neither speak nor change their pose.
void SmileAll(const std::vector<engine::Ref<BabyControl>>& children);
void SadAll(const std::vector<engine::Ref<BabyControl>>& children);
void StandAll(const std::vector<engine::Ref<BabyControl>>& children);

}  // namespace game
