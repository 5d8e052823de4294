/*
 * Puts a game's icon into a UI image and opens a game's link once ParentalGate lets it through. A
 * shipped sprite is set at once, a downloaded one later from the downloader's callback.
 */
#include "game/remote/GameIcon.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Services.h"
#include "game/base/ParentalGate.h"

namespace game {

void ShowGameIcon(engine::UIImage& image, const std::string& uri, const engine::Sprite& fallback) {
  image.sprite = fallback;
  if (uri.starts_with("asset:")) {
    // Six is the length of "asset:", so "asset:cat" asks for the sprite "cat".
    image.SetSprite(uri.substr(6));
    return;
  }
  engine::ImageDownloader* images = engine::Platform().images;
  if (!images || uri.empty()) return;
  // The callback can run after the image is gone, so it holds a Ref to check instead of the raw
  // reference.
  engine::Ref<engine::UIImage> target(&image);
  images->Load(uri, [target, uri](const engine::ImageResult& result) {
    engine::UIImage* shown = target.Get();
    if (!shown || shown->IsDestroyed()) return;
    if (!result.ok) {
      engine::Log::Debug("icon " + uri + " not shown: " + result.error);
      return;
    }
    shown->SetPixels(result.image.width, result.image.height, result.image.rgba.data());
  });
}

void OpenGameLink(const std::string& link) {
  if (link.empty()) return;
  // The lambda keeps its own copy of link, so it does not depend on the caller's string.
  ParentalGate::Ask([link] {
    if (engine::Device* device = engine::Platform().device) device->OpenUrl(link);
  });
}

}  // namespace game
