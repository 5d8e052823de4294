#pragma once
// Smiler: a character as the interaction core may ask it to smile.
// The characters sit above this layer, so a step that makes whoever stands by
// smile (a rinse that leaves everyone clean) knows them by this interface only;
// BabyControl is one.
namespace engine {
class GameObject;
}

namespace game {

class Smiler {
 public:
  virtual void Smile() = 0;

 protected:
  ~Smiler() = default;
};

// Every Smiler component on `object` smiles; nothing when it has none.
void SmileAll(engine::GameObject& object);

}  // namespace game
