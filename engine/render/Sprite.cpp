#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/JsonLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Threads.h"
#include "engine/render/DecodeWorkers.h"

namespace engine {
namespace {

struct ImageEntry {
  std::string file;  // relative to an asset root
  std::string small;  // the same drawing at half the pixels a side, if built
  int width = 0, height = 0;
  int smallWidth = 0, smallHeight = 0;  // 0: read from the file's header
  float pixelsPerUnit = 200.f;
  // Where the files are, looked up on first use and kept while the manifest
  // stands (with the small one's size when the manifest lacks it): a cold
  // load of the gallery's hundreds of images asks the file system nothing twice.
  std::filesystem::path foundFile, foundSmall;
};

// One thread that decodes images a scene may show later (other pages, other
// poses). It holds the textures while it works and hands them back; they are
// let go on the main thread, where a texture's renderer copy may be destroyed.
// One, not more: on a busy machine more threads here slow the decodes a load
// waits for more than they help the ones after it.
class BackgroundDecoder {
 public:
  ~BackgroundDecoder() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
      queue.clear();
    }
    wake.notify_one();
    if (worker.joinable()) worker.join();
  }
  void Add(std::vector<std::shared_ptr<Texture>> textures) {
    if (textures.empty()) return;
    {
      std::lock_guard lock(mutex);
      for (auto& t : textures) queue.push_back(std::move(t));
      if (kThreadsAvailable && !worker.joinable()) worker = std::thread([this] { Run(); });
    }
    wake.notify_one();
  }
  // Lets go of finished textures (and, cancelling, of those not started).
  // Without threads this is where they decode: a few milliseconds a frame.
  void Collect(bool cancel = false) {
    if constexpr (!kThreadsAvailable) {
      if (!cancel) DecodeSlice();
    }
    std::vector<std::shared_ptr<Texture>> gone;
    std::deque<std::shared_ptr<Texture>> dropped;
    std::lock_guard lock(mutex);
    gone.swap(done);
    if (cancel) dropped.swap(queue);
  }
  // Waits until every image asked for so far is decoded, then collects.
  void Finish() {
    if constexpr (!kThreadsAvailable) {
      while (!queue.empty()) DecodeSlice();
    } else {
      std::unique_lock lock(mutex);
      idle.wait(lock, [this] { return queue.empty() && !busy; });
    }
    Collect();
  }

 private:
  // At least one image, then more while the slice lasts.
  void DecodeSlice() {
    constexpr double budgetMs = 4.0;
    auto start = std::chrono::steady_clock::now();
    while (!queue.empty()) {
      std::shared_ptr<Texture> t = std::move(queue.front());
      queue.pop_front();
      t->Decode();
      done.push_back(std::move(t));
      if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() > budgetMs) break;
    }
  }
  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !queue.empty(); });
      if (stopping) {
        SDL_TLSCleanup();  // a failed decode's error text, kept per thread by SDL
        return;
      }
      std::shared_ptr<Texture> t = std::move(queue.front());
      queue.pop_front();
      busy = true;
      lock.unlock();
      t->Decode();
      lock.lock();
      done.push_back(std::move(t));
      busy = false;
      idle.notify_all();
    }
  }
  std::mutex mutex;
  std::condition_variable wake, idle;
  bool busy = false;  // the worker holds an image it took from the queue
  std::deque<std::shared_ptr<Texture>> queue;
  std::vector<std::shared_ptr<Texture>> done;
  bool stopping = false;
  std::thread worker;
};

// Which manifest was read: a cache cleared while it stays the same keeps it,
// so a process parses it once however often scenes load cold.
struct ManifestStamp {
  std::filesystem::path path;
  std::filesystem::file_time_type time;
  std::uintmax_t size = 0;
  bool operator==(const ManifestStamp&) const = default;
};

std::optional<ManifestStamp> StampOf(const std::optional<std::filesystem::path>& path) {
  if (!path) return std::nullopt;
  std::error_code e1, e2;
  auto time = std::filesystem::last_write_time(*path, e1);
  auto size = std::filesystem::file_size(*path, e2);
  if (e1 || e2) return std::nullopt;
  return ManifestStamp{*path, time, size};
}

struct ImageCache {
  bool manifestRead = false;
  std::optional<ManifestStamp> manifestStamp;
  std::unordered_map<std::string, ImageEntry> entries;
  // Shared while something draws them: an image no sprite holds any more is let go.
  std::unordered_map<std::string, std::weak_ptr<Texture>> loaded;
  // Names in the order first wanted; wantedSet keeps duplicates out.
  std::vector<std::string> wanted;
  std::unordered_set<std::string> wantedSet;
  std::vector<std::shared_ptr<Texture>> prepared;    // the last prepared scene's images
  std::vector<std::shared_ptr<Texture>> prefetched;  // decoding ahead of their scene's load
  BackgroundDecoder background;  // last: it stops before the textures go
};

ImageCache& Cache() {
  static ImageCache cache;
  return cache;
}

void ReadManifest(ImageCache& c) {
  if (c.manifestRead) return;
  c.manifestRead = true;
  auto path = Paths::FindAsset("manifest.json");
  c.manifestStamp = StampOf(path);
  if (!path) return;
  std::ifstream in(*path);
  Json j = ParseJson(in);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("image manifest " + path->string() + " is not valid JSON; images are looked up by file name");
    return;
  }
  if (auto it = j.find("images"); it != j.end() && it->is_object())
    for (auto& [name, entry] : it->items()) {
      if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) continue;
      ImageEntry e;
      e.file = entry["file"].get<std::string>();
      e.width = entry.value("width", 0);
      e.height = entry.value("height", 0);
      e.pixelsPerUnit = entry.value("pixelsPerUnit", 200.f);
      if (auto small = entry.find("small"); small != entry.end() && small->is_string()) {
        e.small = small->get<std::string>();
        e.smallWidth = entry.value("smallWidth", 0);
        e.smallHeight = entry.value("smallHeight", 0);
      }
      c.entries[name] = std::move(e);
    }
}

// Width and height from a PNG's header, without decoding it.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
  // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then width
  // at 16 and height at 20.
  unsigned char h[24];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature, signature + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
    return false;
  // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256. One with the top bit set comes out
  // negative and is refused below.
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  width = be(16);
  height = be(20);
  return width > 0 && height > 0;
}

struct FoundImage {
  std::filesystem::path file;
  ImageEntry entry;
};

std::optional<FoundImage> FindImageFile(const std::string& name) {
  ImageCache& c = Cache();
  ReadManifest(c);
  if (auto it = c.entries.find(name); it != c.entries.end()) {
    ImageEntry& e = it->second;
    // Only what was found is kept: a file written later is found then.
    if (e.foundFile.empty())
      if (auto p = Paths::FindAsset(e.file)) {
        e.foundFile = *p;
        if (!e.small.empty())
          if (auto small = Paths::FindAsset(e.small);
              small && ((e.smallWidth > 0 && e.smallHeight > 0) || ReadPngSize(*small, e.smallWidth, e.smallHeight)))
            e.foundSmall = *small;
      }
    if (!e.foundFile.empty()) return FoundImage{e.foundFile, e};
  }
  if (auto p = Paths::FindAsset("images/" + name + ".png")) return FoundImage{*p, {}};
  return std::nullopt;
}

// Decodes on worker threads, the biggest first so they finish together, while
// this (the main) thread hands each finished one to the renderer.
void DecodeAndUpload(std::vector<Texture*> todo, SDL_Renderer* renderer) {
  if (todo.empty()) return;
  std::sort(todo.begin(), todo.end(),
            [](Texture* a, Texture* b) { return a->Width() * a->Height() > b->Width() * b->Height(); });
  DecodeOnWorkers(
      todo.size(), [&](std::size_t i) { todo[i]->Decode(); }, [&](std::size_t i) { todo[i]->Gpu(renderer); });
}

}  // namespace

Texture* Sprite::Get() {
  // The result is kept in the sprite, the fallback included, so a missing image is not searched
  // for on every draw.
  if (!texture && !name.empty()) texture = LoadImage(name);
  return texture.get();
}

Texture* Sprite::Readable() {
  if (Empty()) return nullptr;
  // A named sprite swaps its shared or fallback texture for a private copy; one made by code has
  // no name to load from and keeps its texture.
  if (!texture || !texture->Readable() || texture == FallbackTexture()) {
    if (!name.empty()) texture = LoadReadableImage(name);
  }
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
  if (out.name.empty()) return;
  if (!Paths::IsInsideRoots(out.name)) {
    ctx.Error("image name \"" + out.name + "\" leaves the asset roots");
    return;
  }
  WantImage(out.name);
  if (ctx.Checking() && !ImageExists(out.name)) ctx.Error("no image \"" + out.name + "\"");
}

std::shared_ptr<Texture> LoadImage(const std::string& name) {
  ImageCache& c = Cache();
  if (auto it = c.loaded.find(name); it != c.loaded.end())
    if (auto t = it->second.lock()) return t;
  std::shared_ptr<Texture> t;
  if (auto found = FindImageFile(name)) {
    int w = found->entry.width, h = found->entry.height;
    if ((w > 0 && h > 0) || ReadPngSize(found->file, w, h)) {
      t = Texture::FromFile(found->file, w, h);
      t->SetPixelsPerUnit(found->entry.pixelsPerUnit);
      if (!found->entry.foundSmall.empty())
        t->SetSmallFile(found->entry.foundSmall, found->entry.smallWidth, found->entry.smallHeight);
      t->label = name;
    } else {
      Log::Error("image \"" + name + "\" (" + found->file.string() + ") could not be read: not a PNG image");
    }
  } else {
    Log::Error("image \"" + name + "\" not found under the asset roots; showing the fallback");
  }
  if (!t) t = FallbackTexture();
  c.loaded[name] = t;
  return t;
}

std::shared_ptr<Texture> LoadReadableImage(const std::string& name) { return LoadReadableImages({{name}}).front(); }

std::vector<std::shared_ptr<Texture>> LoadReadableImages(const std::vector<ReadableWanted>& wanted) {
  struct Job {
    std::optional<FoundImage> found;
    std::filesystem::path file;
    int width = 0, height = 0;  // 0: the decoded file's own
    float pixelsPerUnit = 200.f;
    SDL_Surface* decoded = nullptr;
    std::string error;
  };
  std::vector<Job> jobs(wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    Job& job = jobs[i];
    job.found = FindImageFile(wanted[i].name);
    if (!job.found) continue;
    job.file = job.found->file;
    job.pixelsPerUnit = job.found->entry.pixelsPerUnit;
    int w = job.found->entry.width, h = job.found->entry.height;
    const int maxW = wanted[i].maxWidth, maxH = wanted[i].maxHeight;
    if (maxW <= 0 || maxH <= 0 || !((w > 0 && h > 0) || ReadPngSize(job.file, w, h))) continue;
    const float k = std::min({1.f, static_cast<float>(maxW) / w, static_cast<float>(maxH) / h});
    job.width = std::max(1, static_cast<int>(std::lround(w * k)));
    job.height = std::max(1, static_cast<int>(std::lround(h * k)));
    job.pixelsPerUnit *= static_cast<float>(job.width) / w;
    const ImageEntry& e = job.found->entry;
    if (!e.foundSmall.empty() && e.smallWidth >= job.width && e.smallHeight >= job.height) job.file = e.foundSmall;
  }
  IMG_Init(IMG_INIT_PNG);  // before any worker decodes
  DecodeOnWorkers(
      jobs.size(),
      [&](std::size_t i) {
        Job& job = jobs[i];
        if (!job.found) return;
        SDL_Surface* s = IMG_Load(job.file.string().c_str());
        if (!s) {
          job.error = IMG_GetError();
          return;
        }
        if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
          SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
          SDL_FreeSurface(s);
          s = rgba;
        }
        if (s && job.width > 0 && (s->w != job.width || s->h != job.height)) {
          SDL_Surface* sized = Resized(s, job.width, job.height);
          SDL_FreeSurface(s);
          s = sized;
        }
        if (!s) job.error = SDL_GetError();
        job.decoded = s;
      },
      [](std::size_t) {});
  std::vector<std::shared_ptr<Texture>> out;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    Job& job = jobs[i];
    const std::string& name = wanted[i].name;
    std::shared_ptr<Texture> t;
    if (job.decoded) {
      t = Texture::FromSurface(job.decoded);
      SDL_FreeSurface(job.decoded);
      if (t) {
        t->SetPixelsPerUnit(job.pixelsPerUnit);
        t->label = name;
      }
    } else if (job.found) {
      Log::Error("image \"" + name + "\" (" + job.file.string() + ") could not be read: " + job.error);
    } else {
      Log::Error("image \"" + name + "\" not found under the asset roots; showing the fallback");
    }
    if (!t) {
      const Texture& f = *FallbackTexture();
      t = Texture::FromPixels(f.Width(), f.Height(), f.Rgba().data());
      t->label = name;
    }
    out.push_back(std::move(t));
  }
  return out;
}

bool ImageExists(const std::string& name) { return FindImageFile(name).has_value(); }

void WantImage(const std::string& name) {
  ImageCache& c = Cache();
  if (!name.empty() && c.wantedSet.insert(name).second) c.wanted.push_back(name);
}

void ForgetWantedImages() {
  ImageCache& c = Cache();
  c.wanted.clear();
  c.wantedSet.clear();
}

void PrepareImages(SDL_Renderer* renderer, const std::vector<std::string>& firstFrame,
                   const std::unordered_set<std::string>& whenShown) {
  ImageCache& c = Cache();
  c.background.Collect();
  // The decoders' one-time set-up is not thread-safe: done here, before any worker.
  if (renderer) IMG_Init(IMG_INIT_PNG);
  std::vector<std::shared_ptr<Texture>> images;
  std::vector<Texture*> now;
  std::unordered_set<Texture*> seen;
  for (const std::string& name : firstFrame) {
    images.push_back(LoadImage(name));
    Texture* t = images.back().get();
    // Compared by texture, not name, because several missing names can share the one fallback.
    if (renderer && seen.insert(t).second && t->NeedsUpload(renderer)) now.push_back(t);
  }
  std::vector<std::shared_ptr<Texture>> later;
  for (const std::string& name : c.wanted) {
    images.push_back(LoadImage(name));
    Texture* t = images.back().get();
    if (renderer && seen.insert(t).second && !whenShown.count(name) && t->NeedsDecode(renderer))
      later.push_back(images.back());
  }
  ForgetWantedImages();
  // The rest follow the first frame's, not beside them: started together,
  // level 9's peak memory rose by a third (94-108 MB against 72).
  DecodeAndUpload(std::move(now), renderer);
  c.background.Add(std::move(later));
  // The old list goes only after the new one is complete, so images used by both scenes keep their
  // textures.
  c.prepared = std::move(images);
  // No longer needed: whatever this scene uses of them is now held by the prepared list.
  c.prefetched.clear();
}

void PrefetchImagesOf(const std::string& sceneName) {
  auto path = Paths::FindAsset("scenes/" + sceneName + ".json");
  if (!path) return;  // the load says what is wrong
  std::ifstream in(*path);
  Json j = Json::parse(in, nullptr, false);
  if (j.is_discarded()) return;
  ImageCache& c = Cache();
  ReadManifest(c);
  std::vector<std::shared_ptr<Texture>> found;
  std::unordered_set<std::string> seen;
  auto visit = [&](auto& self, const Json& v) -> void {
    if (v.is_string()) {
      const std::string& s = v.get_ref<const std::string&>();
      // Any string value equal to a manifest name counts, whatever field it sits in; images known
      // only by file name are not prefetched.
      if (c.entries.count(s) && seen.insert(s).second) found.push_back(LoadImage(s));
    } else if (v.is_structured()) {
      for (const Json& e : v) self(self, e);
    }
  };
  visit(visit, j);
  IMG_Init(IMG_INIT_PNG);  // before the background thread decodes
  std::vector<std::shared_ptr<Texture>> todo;
  for (auto& t : found)
    if (!t->Readable()) todo.push_back(t);
  c.background.Add(todo);
  // Held here until PrepareImages, since the cache's weak references would let them go.
  c.prefetched = std::move(found);
}

void GetImagesReady(std::vector<Texture*> textures, SDL_Renderer* renderer) {
  if (!renderer) return;
  std::unordered_set<Texture*> seen;
  // Duplicates must go, or two workers could decode the same texture at once.
  std::erase_if(textures, [&](Texture* t) { return !t || !seen.insert(t).second || !t->NeedsUpload(renderer); });
  if (textures.empty()) return;
  IMG_Init(IMG_INIT_PNG);  // before any worker decodes
  DecodeAndUpload(std::move(textures), renderer);
}

void CollectDecodedImages() { Cache().background.Collect(); }

void FinishBackgroundDecodes() { Cache().background.Finish(); }

void DecodeInBackground(std::shared_ptr<Texture> texture) {
  if (!texture) return;
  IMG_Init(IMG_INIT_PNG);  // before the background thread decodes
  Cache().background.Add({std::move(texture)});
}

void ClearImageCache() {
  ImageCache& c = Cache();
  c.background.Collect(true);
  c.loaded.clear();
  c.prepared.clear();
  c.prefetched.clear();
  ForgetWantedImages();
  if (c.manifestRead && c.manifestStamp && StampOf(Paths::FindAsset("manifest.json")) == c.manifestStamp) return;
  c.entries.clear();
  c.manifestRead = false;
}

}  // namespace engine
