#pragma once
// PopupDone: the level script a mini-game popup hands over to once the child has finished it.
// The popups sit below the levels and know that script by this interface only;
// each script says what finishing means in its level (level 1's table: DoneGr;
// level 6's Bella: Smile; ...).
namespace engine {
class GameObject;
}

namespace game {

class PopupDone {
 public:
  virtual void PopupFinished() = 0;

 protected:
  ~PopupDone() = default;
};

// Tells every PopupDone component on `object`; nothing when it is null or has none.
void TellPopupDone(engine::GameObject* object);

}  // namespace game
