#pragma once
// Shows a game's icon in a UI image.
// "asset:NAME" is a picture the game ships (the bundled list needs no network);
// an http or https address goes through the platform's image downloader with
// its cache. Until the picture arrives, and for good when it cannot be had (a
// dead server, a broken or oversized image, no downloader), the image shows
// `fallback`. The answer is dropped if the image is gone by then.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/UIImage.h"

namespace game {

void ShowGameIcon(engine::UIImage& image, const std::string& uri, const engine::Sprite& fallback);

// Opens a game's store page behind the grown-ups' gate.
void OpenGameLink(const std::string& link);

}  // namespace game
