/*
 * Turns an image address into RGBA pixels, from a disk cache when it holds a file for that address
 * and otherwise over HTTP. Each load is a ticket with an entry in the waiting map; a result that
 * finds no entry was cancelled and is dropped. Bytes pass from Load or Arrived into the worker's
 * queue, are decoded there, and come back through Poll to Finished, which stores fresh downloads
 * and calls the caller. The worker's mutex guards the queues and the stop flag, while the map has
 * no lock and belongs to the thread that calls Load, Cancel and Poll.
 */
#include "engine/platform/ImageDownloader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Threads.h"

namespace engine {
namespace fs = std::filesystem;

// Bytes are taken as unsigned, since a sign-extended one would change the upper bits of the hash
// too. Digits are filled from the right, lowest four bits first, so leading zeros stay and the
// name always has 16 characters.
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

enum class ImageFormat { Png, Jpeg };

// Sizes are 64-bit because a PNG header can state a full 32-bit value, which an int could not
// hold.
struct ImageHeader {
  ImageFormat format;
  std::int64_t width = 0, height = 0;
};

// Makes no bounds check: the caller must know that at + count lies inside the bytes, and count
// must not exceed 4. The bytes 00 00 03 20 give 800.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t v = 0;
  for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The picture's size as its header states it, before any decoding: PNG's
// IHDR, or JPEG's first frame header (SOFn) after the markers before it.
std::optional<ImageHeader> ReadHeader(const std::string& bytes, std::string& error) {
  static const char png[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), png, 8) == 0) {
    // 24 bytes cover the signature (8), the chunk's length and type (4 + 4), and the width and
    // height (4 + 4) read at offsets 16 and 20.
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) {
      error = "PNG without a header chunk";
      return std::nullopt;
    }
    // Every chunk must lie inside the bytes, up to IEND: SDL_image's reader
    // does not stop at the end of memory, and on a truncated file libpng reads
    // stale bytes for ever.
    for (std::size_t at = 8;;) {
      // A chunk takes 12 bytes besides its data: length, type and checksum. This test comes first
      // so that the subtraction below cannot wrap, and since each step moves on by at least 12,
      // the loop ends.
      if (at + 12 > bytes.size()) {
        error = "truncated PNG";
        return std::nullopt;
      }
      std::uint32_t length = BigEndian(bytes, at, 4);
      if (length > 0x7fffffffu || length > bytes.size() - at - 12) {
        error = "truncated PNG";
        return std::nullopt;
      }
      if (bytes.compare(at + 4, 4, "IEND") == 0) break;
      at += 12 + length;
    }
    return ImageHeader{ImageFormat::Png, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
  }
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
      if (static_cast<unsigned char>(bytes[at]) != 0xFF) break;
      unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
      if (marker == 0xFF) {  // fill byte
        ++at;
        continue;
      }
      if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
        at += 2;
        continue;
      }
      if (marker == 0xD9 || marker == 0xDA) break;  // end, or scan data before any frame
      std::size_t length = BigEndian(bytes, at + 2, 2);
      // C4, C8 and CC fall inside the range of frame markers but do not start a frame, so they are
      // skipped by length like other segments.
      bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (frame) {
        // The length counts its own two bytes, then precision (1), height (2) and width (2), hence
        // at least 7; with the two marker bytes that makes 9. Height comes before width: FF C0 00
        // 11 08 02 58 03 20 is 800 wide and 600 high.
        if (length < 7 || at + 9 > bytes.size()) break;
        return ImageHeader{ImageFormat::Jpeg, BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
      }
      // The length includes its own two bytes but not the marker's, so a segment at 2 with length
      // 16 is followed by one at 20. A length below 2 is impossible, and the walk gives up.
      if (length < 2) break;
      at += 2 + length;
    }
    error = "JPEG without a frame header";
    return std::nullopt;
  }
  error = "not a PNG or JPEG image";
  return std::nullopt;
}

std::string TooLarge(const ImageDownloaderOptions& o) {
  return "image larger than " + std::to_string(o.maxDimension) + " pixels across or " + std::to_string(o.maxPixels) +
         " pixels";
}

// The sides are checked before the product, so w * h is computed only for two values within an
// int's range and cannot overflow 64 bits.
bool SizeAllowed(std::int64_t w, std::int64_t h, const ImageDownloaderOptions& o) {
  return w > 0 && h > 0 && w <= o.maxDimension && h <= o.maxDimension && w * h <= o.maxPixels;
}

}  // namespace

std::optional<DownloadedImage> DecodeImage(const std::string& bytes, const ImageDownloaderOptions& o,
                                           std::string& error) {
  if (bytes.size() > o.maxImageBytes) {
    error = "image larger than " + std::to_string(o.maxImageBytes) + " bytes";
    return std::nullopt;
  }
  auto header = ReadHeader(bytes, error);
  if (!header) return std::nullopt;
  if (!SizeAllowed(header->width, header->height, o)) {
    error = TooLarge(o);
    return std::nullopt;
  }
  // The decoder is named, never guessed: detection would accept any format SDL_image knows.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = nullptr;
  if (rw) {
    loaded = header->format == ImageFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The two loaders leave the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
  }
  if (!loaded) {
    error = std::string("unreadable image: ") + IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = nullptr;
  // The decoded surface is measured again, because its size, not the header's, decides how much is
  // converted and copied below.
  if (!SizeAllowed(loaded->w, loaded->h, o)) {
    error = TooLarge(o);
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
  // Rows are copied one at a time because a surface's pitch may be larger than width * 4, while
  // the result has no padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + std::size_t(y) * rgba->w * 4, static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                std::size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

// Bytes waiting to be decoded, and what became of them.
struct ImageDownloader::Decoded {
  std::uint64_t ticket = 0;
  std::string address;
  std::string bytes;
  bool fromCache = false;
  std::optional<DownloadedImage> image;
  std::string error;
};

// One thread decodes, in order; results wait for the game thread's Poll().
class ImageDownloader::Worker {
 public:
  explicit Worker(ImageDownloaderOptions o) : options(std::move(o)) {
    if constexpr (kThreadsAvailable) thread = std::thread([this] { Run(); });
  }
  // The flag is set under the lock so the worker cannot miss it between testing its condition and
  // going to sleep. A decode under way is finished before the join returns; jobs still queued are
  // dropped, since Run looks at the flag first.
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
  }

  void Push(Decoded job) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
    }
    wake.notify_one();
  }

  std::vector<Decoded> TakeFinished() {
    // Without threads the game thread decodes, one image a frame.
    if constexpr (!kThreadsAvailable) {
      if (!jobs.empty()) {
        Decoded job = std::move(jobs.front());
        jobs.pop_front();
        Decode(job);
        finished.push_back(std::move(job));
      }
    }
    std::lock_guard lock(mutex);
    return std::exchange(finished, {});
  }

 private:
  void Decode(Decoded& job) {
    job.image = DecodeImage(job.bytes, options, job.error);
    // Only a fresh download that decoded keeps its bytes, for StoreInCache. Cache hits and
    // failures release them here.
    if (!job.fromCache && job.image) job.bytes.shrink_to_fit();  // kept for the cache
    else job.bytes.clear();
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (stopping) {
        SDL_TLSCleanup();  // SDL keeps this thread's error text; not its own thread, so it would leak
        return;
      }
      Decoded job = std::move(jobs.front());
      jobs.pop_front();
      // Decoding runs without the lock, so Push and TakeFinished on the game thread never wait for
      // a whole image.
      lock.unlock();
      Decode(job);
      lock.lock();
      finished.push_back(std::move(job));
    }
  }

  const ImageDownloaderOptions options;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Decoded> jobs;
  std::vector<Decoded> finished;
  bool stopping = false;
  std::thread thread;  // last: starts once the rest exists
};

namespace {

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

ImageDownloader::ImageDownloader(HttpClient& h, ImageDownloaderOptions o) : http(h), options(std::move(o)) {
  if (options.cacheDir.empty()) options.cacheDir = Paths::DataDir() / "image-cache";
  // Loaders start here, on the game thread, before the worker first decodes.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // The worker copies the options, so they must be complete, cache directory included, before this
  // line.
  worker = std::make_unique<Worker>(options);
}

ImageDownloader::~ImageDownloader() {
  // The HTTP client outlives this object and its callbacks hold this pointer, so each open request
  // must be cancelled. Entries with request 0 are with the worker, which is joined when the member
  // is destroyed.
  for (auto& [ticket, w] : waiting)
    if (w.request) http.Cancel(w.request);
}

std::uint64_t ImageDownloader::Load(const std::string& address, Callback done) {
  std::uint64_t ticket = nextTicket++;
  // The entry must exist before any work starts, because Arrived and Finished treat a ticket
  // without one as cancelled. The cache file is then read on the calling thread; only decoding is
  // handed over.
  waiting[ticket] = {std::move(done), 0};
  fs::path cached = options.cacheDir / (AddressHash(address) + ".img");
  if (auto bytes = ReadFile(cached)) {
    worker->Push({ticket, address, std::move(*bytes), true, std::nullopt, {}});
    return ticket;
  }
  Fetch(ticket, address);
  return ticket;
}

// Expects the ticket to be in the map already. Get never runs the callback itself, so the request
// id is stored before Arrived can reset it.
void ImageDownloader::Fetch(std::uint64_t ticket, const std::string& address) {
  HttpRequest get;
  get.url = address;
  get.maxBodyBytes = options.maxImageBytes;
  waiting[ticket].request =
      http.Get(std::move(get), [this, ticket, address](const HttpResult& r) { Arrived(ticket, address, r); });
}

void ImageDownloader::Cancel(std::uint64_t ticket) {
  auto it = waiting.find(ticket);
  if (it == waiting.end()) return;
  if (it->second.request) http.Cancel(it->second.request);
  waiting.erase(it);  // a decode under way finishes unseen
}

void ImageDownloader::Arrived(std::uint64_t ticket, const std::string& address, const HttpResult& r) {
  auto it = waiting.find(ticket);
  if (it == waiting.end()) return;
  // The request is over, so a later Cancel must only drop the entry and not pass an old id to the
  // client.
  it->second.request = 0;
  if (r.Ok()) {
    worker->Push({ticket, address, r.body, false, std::nullopt, {}});
    return;
  }
  // The callback is moved out and its entry erased before the call, so it may start or cancel
  // loads without disturbing this one.
  Callback done = std::move(it->second.done);
  waiting.erase(it);
  ImageResult result;
  result.error = r.error;
  Log::Info("image: " + address + " failed: " + result.error);
  if (done) done(result);
}

void ImageDownloader::Poll() {
  for (Decoded& decoded : worker->TakeFinished()) Finished(decoded);
}

void ImageDownloader::Finished(Decoded& d) {
  auto it = waiting.find(d.ticket);
  if (it == waiting.end()) return;  // cancelled
  fs::path cached = options.cacheDir / (AddressHash(d.address) + ".img");
  std::error_code ec;
  // A bad cache file is not reported to the caller: it is deleted and the same ticket goes to the
  // network, its entry still waiting. This happens at most once per load, since the second result
  // has fromCache false and its failure is final.
  if (d.fromCache && !d.image) {
    Log::Error("image cache: dropping unreadable " + cached.string() + " (" + d.error + ")");
    fs::remove(cached, ec);
    Fetch(d.ticket, d.address);
    return;
  }
  ImageResult result;
  result.fromCache = d.fromCache;
  result.error = std::move(d.error);
  if (d.image) {
    result.ok = true;
    result.image = std::move(*d.image);
    if (d.fromCache) fs::last_write_time(cached, fs::file_time_type::clock::now(), ec);  // recently used: evicted last
    else StoreInCache(d.address, d.bytes);
  } else {
    Log::Info("image: " + d.address + " failed: " + result.error);
  }
  Callback done = std::move(it->second.done);
  waiting.erase(it);
  if (done) done(result);
}

void ImageDownloader::StoreInCache(const std::string& address, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(options.cacheDir, ec);
  std::string name = AddressHash(address);
  fs::path temp = options.cacheDir / (name + ".tmp");
  fs::path final = options.cacheDir / (name + ".img");
  {
    // The inner scope closes the stream before the rename.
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
    // Temporary files and anything else without the .img extension are neither counted nor
    // evicted.
    if (!e.is_regular_file(ec) || e.path().extension() != ".img") continue;
    Entry entry{e.path(), e.file_size(ec), e.last_write_time(ec)};
    total += entry.size;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  // Oldest first; the file just written goes last, and only if it alone is over the cap.
  std::stable_partition(entries.begin(), entries.end(), [&](const Entry& e) { return e.path != final; });
  // With a cap of 16 MB and 17 MB stored, removing files of 0.6 and 0.5 MB leaves 15.9 and the
  // loop stops. A file that cannot be removed stays in the total, and the next oldest is tried.
  for (const auto& e : entries) {
    if (total <= options.cacheCapBytes) break;
    if (fs::remove(e.path, ec)) total -= e.size;
  }
}

}  // namespace engine
