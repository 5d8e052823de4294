#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

struct ImageCache {
  bool manifestRead = false;
  std::unordered_map<std::string, std::string> files;  // name -> file relative to an asset root
  std::unordered_map<std::string, std::shared_ptr<Texture>> loaded;
};

ImageCache& Cache() {
  static ImageCache cache;
  return cache;
}

void ReadManifest(ImageCache& c) {
  if (c.manifestRead) return;
  c.manifestRead = true;
  auto path = Paths::FindAsset("manifest.json");
  if (!path) return;
  std::ifstream in(*path);
  Json j = Json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("image manifest " + path->string() + " is not valid JSON; images are looked up by file name");
    return;
  }
  if (auto it = j.find("images"); it != j.end() && it->is_object())
    for (auto& [name, entry] : it->items())
      if (entry.is_object() && entry.contains("file") && entry["file"].is_string())
        c.files[name] = entry["file"].get<std::string>();
}

std::optional<std::filesystem::path> FindImageFile(const std::string& name) {
  ImageCache& c = Cache();
  ReadManifest(c);
  if (auto it = c.files.find(name); it != c.files.end())
    if (auto p = Paths::FindAsset(it->second)) return p;
  return Paths::FindAsset("images/" + name + ".png");
}

std::shared_ptr<Texture> ReadPng(const std::filesystem::path& file, std::string& error) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) {
    error = IMG_GetError();
    return nullptr;
  }
  auto t = Texture::FromSurface(raw);
  SDL_FreeSurface(raw);
  if (!t) error = SDL_GetError();
  return t;
}

}  // namespace

Texture* Sprite::Get() {
  if (!texture && !name.empty()) texture = LoadImage(name);
  return texture.get();
}

void ReadField(const Json& j, Sprite& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) {
    ctx.Error("a sprite is an image name as text");
    return;
  }
  out = Sprite::Named(j.get<std::string>());
}

std::shared_ptr<Texture> LoadImage(const std::string& name) {
  ImageCache& c = Cache();
  if (auto it = c.loaded.find(name); it != c.loaded.end()) return it->second;
  std::shared_ptr<Texture> t;
  if (auto file = FindImageFile(name)) {
    std::string error;
    t = ReadPng(*file, error);
    if (!t) Log::Error("image \"" + name + "\" (" + file->string() + ") could not be read: " + error);
  } else {
    Log::Error("image \"" + name + "\" not found under the asset roots; showing the fallback");
  }
  if (!t) t = FallbackTexture();
  else t->label = name;
  c.loaded[name] = t;
  return t;
}

bool ImageExists(const std::string& name) { return FindImageFile(name).has_value(); }

void ClearImageCache() {
  ImageCache& c = Cache();
  c.loaded.clear();
  c.files.clear();
  c.manifestRead = false;
}

}  // namespace engine
