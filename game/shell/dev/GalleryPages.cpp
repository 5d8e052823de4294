/*
 * Page changes end in ShowPage, which wraps the number, stores it and sets each page and caption
 * on or off.
 */
#include "game/shell/dev/GalleryPages.h"

#include "engine/core/GameObject.h"

namespace game {

void GalleryPages::Start() { ShowPage(page); }

void GalleryPages::Next() { ShowPage(page + 1); }

void GalleryPages::Previous() { ShowPage(page - 1); }

void GalleryPages::ShowPage(int index) {
  int count = static_cast<int>(pages.size());
  // Without pages the remainder below would divide by zero.
  if (count == 0) return;
  // % keeps the sign in C++: with 5 pages, -1 % 5 is -1, and adding 5 gives page 4, while index 5
  // gives page 0.
  page = ((index % count) + count) % count;
  for (int i = 0; i < count; ++i) {
    if (engine::GameObject* p = pages[i].Get()) p->SetActive(i == page);
    if (i < static_cast<int>(captions.size()))
      if (engine::GameObject* c = captions[i].Get()) c->SetActive(i == page);
  }
}

void GalleryPages::Reflect(engine::TypeBuilder<GalleryPages>& t) {
  t.Field("pages", &GalleryPages::pages);
  t.Field("captions", &GalleryPages::captions);
  t.Field("page", &GalleryPages::page);
  t.Method("Next", &GalleryPages::Next);
  t.Method("Previous", &GalleryPages::Previous);
  t.Method("ShowPage", &GalleryPages::ShowPage);
}

}  // namespace game
