#pragma once
// A sprite field: an image named as in the manifest ("props/soap"), or a texture made by code.
// Images named in scene and template files are decoded while the scene loads
// (PrepareImages); any other is looked up on first use. A missing or unreadable
// image shows the fallback checker and says so in one error line.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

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
  // This sprite's own copy of its image, whose pixels code may read and write
  // (colouring, masks); made on the first call, never shared with another
  // sprite. Null when the sprite is empty.
  Texture* Readable();
};

void ReadField(const Json& j, Sprite& out, LoadContext& ctx);

// The image called `name` through the manifest, else images/NAME.png; the
// fallback (never null) when it cannot be found. Shared by name while in use;
// not readable by code (see Texture).
std::shared_ptr<Texture> LoadImage(const std::string& name);
// A private, readable copy of the image, decoded now (the fallback's copy when
// it cannot be read).
std::shared_ptr<Texture> LoadReadableImage(const std::string& name);
// Readable copies of several images at once, decoded side by side on worker
// threads (a scene's load waits for the longest, not the sum). Each is no
// bigger than maxWidth x maxHeight, the size it is drawn at (fewer pixels to
// decode, upload and draw; never enlarged; 0 keeps the file's size), decoded
// from the image's small file when that is big enough, and sized in the world
// as the file is (its pixels per unit scale with it).
struct ReadableWanted {
  std::string name;
  int maxWidth = 0, maxHeight = 0;
};
std::vector<std::shared_ptr<Texture>> LoadReadableImages(const std::vector<ReadableWanted>& wanted);
// Files being read name their images here (sprite fields, animation keys).
void WantImage(const std::string& name);
// Forgets the names wanted so far (a scene build starts).
void ForgetWantedImages();
// Gets the wanted images ready for `renderer` (null: only looked up) and
// keeps them until the next call, so a scene's images outlive the scene
// before it. Those in `firstFrame` are decoded on worker threads and handed
// to the renderer before this returns; the others are decoded on a background
// thread and reach the renderer when first drawn. Those in `whenShown` (big
// panels of dialogs that may never open) are only looked up: they decode when
// first drawn, so their pixels are not held for a moment that may not come.
void PrepareImages(SDL_Renderer* renderer, const std::vector<std::string>& firstFrame,
                   const std::unordered_set<std::string>& whenShown = {});
// Decodes, on worker threads, whichever of `textures` have yet to reach
// `renderer`, and hands them to it: many images shown at once (a dialog
// opening) cost the longest decode, not the sum of them.
void GetImagesReady(std::vector<Texture*> textures, SDL_Renderer* renderer);
// Lets go of what the background thread has finished with (main thread, once a frame).
void CollectDecodedImages();
// Waits for the background thread to finish every image asked of it so far,
// then lets go of them as CollectDecodedImages does. For a run faster than
// real time (a headless screenshot): its next frame shows the copies a
// screen playing in real time would have by then.
void FinishBackgroundDecodes();
// Starts decoding, on the background thread, the images a scene file names,
// before the scene is even built: at start-up, while the window and renderer
// are made. The load then finds them decoded.
void PrefetchImagesOf(const std::string& sceneName);
// Whether an image of that name can be found (no loading, no error line).
bool ImageExists(const std::string& name);
// Forgets cached images, and the manifest when another is found now (asset
// roots changed, a test wrote one): an unchanged manifest is parsed once.
void ClearImageCache();

}  // namespace engine
