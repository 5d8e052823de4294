#pragma once
// Address -> decoded RGBA pixels, with a disk cache keyed by a hash of the
// address. Any failure (network, error status, unreadable or oversized image)
// reaches the callback as a failure, and the caller shows its fallback picture.
// Callbacks run on the game thread from this Poll() or HttpClient::Poll(),
// never inside Load().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine {

struct DownloadedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

struct ImageResult {
  bool ok = false;
  bool fromCache = false;
  DownloadedImage image;
  std::string error;
};

struct ImageDownloaderOptions {
  std::filesystem::path cacheDir;  // empty: Paths::DataDir() / "image-cache"
  std::uint64_t cacheCapBytes = 16u * 1024 * 1024;
  std::size_t maxImageBytes = 2u * 1024 * 1024;
  int maxDimension = 1024;
};

// 64-bit FNV-1a of the text as 16 lower-case hex digits; the cache file name.
std::string AddressHash(const std::string& address);

class ImageDownloader {
 public:
  using Callback = std::function<void(const ImageResult&)>;

  ImageDownloader(HttpClient& http, ImageDownloaderOptions options = {});
  ~ImageDownloader();  // cancels downloads in flight without calling back
  ImageDownloader(const ImageDownloader&) = delete;
  ImageDownloader& operator=(const ImageDownloader&) = delete;

  std::uint64_t Load(const std::string& address, Callback done);
  void Cancel(std::uint64_t ticket);
  void Poll();

  const std::filesystem::path& CacheDir() const { return options.cacheDir; }

 private:
  void Arrived(std::uint64_t ticket, const std::string& address, const HttpResult& result);
  void StoreInCache(const std::string& address, const std::string& bytes);

  HttpClient& http;
  ImageDownloaderOptions options;
  struct Waiting {
    Callback done;
    HttpRequestId request = 0;  // 0 while it waits in `ready`
  };
  std::map<std::uint64_t, Waiting> waiting;
  std::vector<std::pair<std::uint64_t, ImageResult>> ready;
  std::uint64_t nextTicket = 1;
};

}  // namespace engine
