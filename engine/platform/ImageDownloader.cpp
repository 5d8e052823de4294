#include "engine/platform/ImageDownloader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace fs = std::filesystem;

std::string AddressHash(const std::string& address) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : address) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  char text[17];
  for (int i = 15; i >= 0; --i, hash >>= 4) text[i] = "0123456789abcdef"[hash & 0xf];
  text[16] = '\0';
  return text;
}

namespace {

// Refuses a PNG whose header already names a picture too large to decode, so a
// small file cannot make us allocate gigabytes.
bool PngHeaderTooLarge(const std::string& bytes, int maxDimension) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0) return false;
  auto be32 = [&](std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
  };
  auto limit = static_cast<std::uint32_t>(maxDimension);
  return be32(16) > limit || be32(20) > limit;
}

std::optional<DownloadedImage> Decode(const std::string& bytes, const ImageDownloaderOptions& o, std::string& error) {
  if (bytes.size() > o.maxImageBytes) {
    error = "image larger than " + std::to_string(o.maxImageBytes) + " bytes";
    return std::nullopt;
  }
  if (PngHeaderTooLarge(bytes, o.maxDimension)) {
    error = "image larger than " + std::to_string(o.maxDimension) + " pixels across";
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    error = std::string("unreadable image: ") + IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = nullptr;
  if (loaded->w > o.maxDimension || loaded->h > o.maxDimension) {
    error = "image larger than " + std::to_string(o.maxDimension) + " pixels across";
  } else if (!(rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0))) {
    error = std::string("cannot convert image: ") + SDL_GetError();
  }
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  DownloadedImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(std::size_t(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + std::size_t(y) * rgba->w * 4, static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                std::size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

ImageDownloader::ImageDownloader(HttpClient& h, ImageDownloaderOptions o) : http(h), options(std::move(o)) {
  if (options.cacheDir.empty()) options.cacheDir = Paths::DataDir() / "image-cache";
}

ImageDownloader::~ImageDownloader() {
  for (auto& [ticket, w] : waiting)
    if (w.request) http.Cancel(w.request);
}

std::uint64_t ImageDownloader::Load(const std::string& address, Callback done) {
  std::uint64_t ticket = nextTicket++;
  fs::path cached = options.cacheDir / (AddressHash(address) + ".img");
  if (auto bytes = ReadFile(cached)) {
    ImageResult result;
    if (auto image = Decode(*bytes, options, result.error)) {
      std::error_code ec;
      fs::last_write_time(cached, fs::file_time_type::clock::now(), ec);  // recently used: evicted last
      result.ok = true;
      result.fromCache = true;
      result.image = std::move(*image);
      waiting[ticket] = {std::move(done), 0};
      ready.emplace_back(ticket, std::move(result));
      return ticket;
    }
    Log::Error("image cache: dropping unreadable " + cached.string() + " (" + result.error + ")");
    std::error_code ec;
    fs::remove(cached, ec);
  }
  HttpRequest get;
  get.url = address;
  get.maxBodyBytes = options.maxImageBytes;
  waiting[ticket] = {std::move(done), 0};
  waiting[ticket].request =
      http.Get(std::move(get), [this, ticket, address](const HttpResult& r) { Arrived(ticket, address, r); });
  return ticket;
}

void ImageDownloader::Cancel(std::uint64_t ticket) {
  auto it = waiting.find(ticket);
  if (it == waiting.end()) return;
  if (it->second.request) http.Cancel(it->second.request);
  waiting.erase(it);
}

void ImageDownloader::Arrived(std::uint64_t ticket, const std::string& address, const HttpResult& r) {
  auto it = waiting.find(ticket);
  if (it == waiting.end()) return;
  Callback done = std::move(it->second.done);
  waiting.erase(it);
  ImageResult result;
  if (!r.Ok()) {
    result.error = r.error;
  } else if (auto image = Decode(r.body, options, result.error)) {
    result.ok = true;
    result.image = std::move(*image);
    StoreInCache(address, r.body);
  }
  if (!result.ok) Log::Info("image: " + address + " failed: " + result.error);
  if (done) done(result);
}

void ImageDownloader::Poll() {
  auto due = std::move(ready);
  ready.clear();
  for (auto& [ticket, result] : due) {
    auto it = waiting.find(ticket);
    if (it == waiting.end()) continue;  // cancelled
    Callback done = std::move(it->second.done);
    waiting.erase(it);
    if (done) done(result);
  }
}

void ImageDownloader::StoreInCache(const std::string& address, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(options.cacheDir, ec);
  std::string name = AddressHash(address);
  fs::path temp = options.cacheDir / (name + ".tmp");
  fs::path final = options.cacheDir / (name + ".img");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      Log::Error("image cache: cannot write " + temp.string());
      fs::remove(temp, ec);
      return;
    }
  }
  fs::rename(temp, final, ec);  // a reader never sees half a file
  if (ec) {
    fs::remove(temp, ec);
    return;
  }
  fs::last_write_time(final, fs::file_time_type::clock::now(), ec);  // same clock as a cache hit's touch

  struct Entry {
    fs::path path;
    std::uint64_t size;
    fs::file_time_type time;
  };
  std::vector<Entry> entries;
  std::uint64_t total = 0;
  for (const auto& e : fs::directory_iterator(options.cacheDir, ec)) {
    if (!e.is_regular_file(ec) || e.path().extension() != ".img") continue;
    Entry entry{e.path(), e.file_size(ec), e.last_write_time(ec)};
    total += entry.size;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  // Oldest first; the file just written goes last, and only if it alone is over the cap.
  std::stable_partition(entries.begin(), entries.end(), [&](const Entry& e) { return e.path != final; });
  for (const auto& e : entries) {
    if (total <= options.cacheCapBytes) break;
    if (fs::remove(e.path, ec)) total -= e.size;
  }
}

}  // namespace engine
