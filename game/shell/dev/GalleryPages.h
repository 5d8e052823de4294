#pragma once
// The page turner of the development contact sheet (scene "Gallery").
// Exactly one page is active at a time, together with the caption of the same
// index (a page may have none). Turning past either end wraps around.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class GalleryPages : public engine::Component {
 public:
  std::vector<engine::ObjectRef> pages;
  std::vector<engine::ObjectRef> captions;
  int page = 0;  // the page shown first, then the one shown

  void Start() override;
  void Next();
  void Previous();
  void ShowPage(int index);

  static void Reflect(engine::TypeBuilder<GalleryPages>& t);
};

}  // namespace game
