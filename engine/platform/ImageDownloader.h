#pragma once
// Address -> decoded RGBA pixels, with a disk cache keyed by a hash of the address.
// Any failure (network, error status, unreadable or oversized image) reaches
// the callback as a failure, and the caller shows its fallback picture. Only
// PNG and JPEG are accepted; their size is read from the header before any
// pixel is decoded, and decoding runs on a worker thread, so a hostile file can
// neither stall a frame nor make us allocate gigabytes. Callbacks run on the
// game thread from this Poll() or HttpClient::Poll(), never inside Load().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
  int maxDimension = 1024;           // pixels across, either way
  std::int64_t maxPixels = 1024 * 1024;  // width * height
};

// Checks the header (PNG or JPEG, size within the options) and decodes.
// Safe to call from any thread.
std::optional<DownloadedImage> DecodeImage(const std::string& bytes, const ImageDownloaderOptions& options,
                                           std::string& error);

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
  struct Decoded;
  class Worker;
  void Fetch(std::uint64_t ticket, const std::string& address);
  void Arrived(std::uint64_t ticket, const std::string& address, const HttpResult& result);
  void Finished(Decoded& decoded);
  void StoreInCache(const std::string& address, const std::string& bytes);

  HttpClient& http;
  ImageDownloaderOptions options;
  struct Waiting {
    Callback done;
    HttpRequestId request = 0;  // 0 while its bytes are being decoded
  };
  std::map<std::uint64_t, Waiting> waiting;
  std::unique_ptr<Worker> worker;
  std::uint64_t nextTicket = 1;
};

}  // namespace engine
