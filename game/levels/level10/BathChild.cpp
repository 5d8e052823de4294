/*
 * Finds the active child in a list and passes smile, sad or stand reactions to the active ones, so
 * that the level's steps need not know which child was chosen.
 */
#include "game/levels/level10/BathChild.h"

#include "engine/core/GameObject.h"
#include "game/characters/BabyControl.h"

namespace game {

// Unset entries are passed over but still count towards the index: off, on, off gives 1, while an
// empty list gives -1.
int FirstActive(const std::vector<engine::ObjectRef>& children) {
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i] && children[i]->ActiveInHierarchy()) return static_cast<int>(i);
  return -1;
}

engine::GameObject* FirstActiveChild(const std::vector<engine::ObjectRef>& children) {
  int i = FirstActive(children);
  return i < 0 ? nullptr : children[static_cast<std::size_t>(i)].Get();
}

namespace {
// Unlike FirstActive, this does not stop at the first match: if two children were active, both
// would react.
template <class F>
void EachInScene(const std::vector<engine::Ref<BabyControl>>& children, F react) {
  for (const auto& child : children)
    if (BabyControl* c = child.Get(); c && c->Object().ActiveInHierarchy()) react(*c);
}
}  // namespace

void SmileAll(const std::vector<engine::Ref<BabyControl>>& children) {
  EachInScene(children, [](BabyControl& c) { c.Smile(); });
}

void SadAll(const std::vector<engine::Ref<BabyControl>>& children) {
  EachInScene(children, [](BabyControl& c) { c.Sad(); });
}

void StandAll(const std::vector<engine::Ref<BabyControl>>& children) {
  EachInScene(children, [](BabyControl& c) { c.Stand(); });
}

}  // namespace game
