#pragma once
// A sprite field: an image named as in the manifest ("props/soap"), or a texture
// made by code. The image is loaded on first use; a missing or unreadable image
// shows the fallback checker and says so in one error line per name.
#include <memory>
#include <string>

#include "engine/core/Registry.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;  // set once resolved, or by code

  static Sprite Named(std::string imageName) { return Sprite{std::move(imageName), nullptr}; }
  static Sprite Of(std::shared_ptr<Texture> t) { return Sprite{{}, std::move(t)}; }
  bool Empty() const { return name.empty() && !texture; }
  // The texture to draw; null when the sprite is empty.
  Texture* Get();
};

void ReadField(const Json& j, Sprite& out, LoadContext& ctx);

// The image called `name` through the manifest, else images/NAME.png; the
// fallback (never null) when it cannot be read. Cached by name.
std::shared_ptr<Texture> LoadImage(const std::string& name);
// Whether an image of that name can be found (no loading, no error line).
bool ImageExists(const std::string& name);
// Forgets cached images and the manifest (asset roots changed; tests).
void ClearImageCache();

}  // namespace engine
