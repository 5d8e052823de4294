#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/ImageDownloader.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::LoopbackServer;
using test::PumpUntil;
using test::TempDir;

// A w x h PNG whose first pixel is red and last pixel blue, the rest grey.
std::string MakePng(int w, int h) {
  // RGBA32 puts the bytes in the order R, G, B, A whatever the machine's byte order, which the
  // writes by index below rely on.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px + y * s->pitch + x * 4;
      p[0] = p[1] = p[2] = 128;
      p[3] = 255;
    }
  px[0] = 255, px[1] = 0, px[2] = 0;
  std::uint8_t* last = px + (h - 1) * s->pitch + (w - 1) * 4;
  last[0] = 0, last[1] = 0, last[2] = 255;
  TempDir dir;
  fs::path file = dir.Path() / "made.png";
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string MakeJpeg(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 160, 80, 255));
  TempDir dir;
  fs::path file = dir.Path() / "made.jpg";
  IMG_SaveJPG(s, file.c_str(), 90);
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Both take values up to 65535. 30000 is 0x7530, so Be16 gives 75 30, the order JPEG stores, and
// Le16 gives 30 75, the order GIF stores.
std::string Be16(int v) { return {char(v >> 8), char(v & 0xff)}; }
std::string Le16(int v) { return {char(v & 0xff), char(v >> 8)}; }

// Tiny files whose headers claim 30000 x 30000 pixels.
std::string HugeJpegHeader() {
  // The lengths are passed in because the data holds zero bytes, at which a string made from a
  // plain literal would end.
  return std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) +
         std::string("\xFF\xC0\x00\x11\x08", 5) + Be16(30000) + Be16(30000) +
         std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 12);
}
std::string HugeGifHeader() { return "GIF89a" + Le16(30000) + Le16(30000) + std::string("\x80\x00\x00", 3) + std::string(200, '\0'); }
const char* const hugeSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"><rect width="30000" height="30000"/></svg>)";

void Routes(httplib::Server& s) {
  static const std::string icon = MakePng(4, 3);
  static const std::string wide = MakePng(64, 8);
  auto serve = [&s](const char* path, int status, std::string body) {
    // The handler runs later on the server's thread, so it captures by value and keeps its own
    // copy of the body. The content type stays image/png for the JPEG, GIF and SVG routes too, so
    // it says nothing about the real format.
    s.Get(path, [=](const httplib::Request&, httplib::Response& r) {
      r.status = status;
      r.set_content(body, "image/png");
    });
  };
  for (const char* path : {"/icon.png", "/a.png", "/b.png", "/c.png"}) serve(path, 200, icon);
  serve("/wide.png", 200, wide);
  // A PNG signature takes 8 bytes and the IHDR chunk 25, so the 40 bytes kept end inside the next
  // chunk's header.
  serve("/corrupt.png", 200, icon.substr(0, 40) + std::string(200, '\x13'));
  std::string garbled = icon;  // every chunk in place, the pixel data scrambled
  // find returns the position of the tag, so + 4 starts at the chunk's data. The length before the
  // tag stays right, so the file passes as complete and fails in decoding.
  for (std::size_t i = garbled.find("IDAT") + 4, n = 0; n < 8; ++i, ++n) garbled[i] ^= 0x5a;
  serve("/garbled.png", 200, garbled);
  serve("/text.png", 200, "<html>not an image</html>");
  serve("/huge.png", 200, icon + std::string(5000, '\0'));
  serve("/missing.png", 404, "");
  serve("/square.png", 200, MakePng(32, 32));
  serve("/photo.jpg", 200, MakeJpeg(4, 3));
  serve("/huge.jpg", 200, HugeJpegHeader());
  serve("/huge.gif", 200, HugeGifHeader());
  serve("/huge.svg", 200, hugeSvg);
  serve("/small.bmp", 200, "BM" + std::string(60, '\0'));
  // A chunk that claims 32 KB where the file ends: libpng would read stale bytes for ever.
  serve("/truncated.png", 200, icon.substr(0, 33) + std::string("\x00\x00\x80\x20" "cHRM\x00\x00z&", 12));
}

class ImageDownloaderLoopback : public ::testing::Test {
 protected:
  ImageDownloaderOptions Options() {
    ImageDownloaderOptions o;
    o.cacheDir = cache.Path() / "image-cache";
    o.maxImageBytes = 4096;
    o.maxDimension = 32;
    // Either limit can fail alone: wide.png is 64 x 8 = 512 pixels, allowed here but over 32
    // across, while square.png is 32 x 32, allowed across but 1024 pixels.
    o.maxPixels = 32 * 16;
    return o;
  }
  // The callback must not have run when Load returns; it arrives while the pump polls client and
  // downloader. If the rounds run out, a default result comes back instead of a read from an empty
  // optional.
  ImageResult LoadNow(ImageDownloader& d, const std::string& url) {
    std::optional<ImageResult> got;
    d.Load(url, [&](const ImageResult& r) { got = r; });
    EXPECT_FALSE(got) << "never inside Load";
    EXPECT_TRUE(PumpUntil(client, [&] { return got.has_value(); }, [&] { d.Poll(); }));
    return got.value_or(ImageResult{});
  }
  fs::path CacheFile(const std::string& url) { return Options().cacheDir / (AddressHash(url) + ".img"); }

  TempDir cache;
  LoopbackServer server{Routes};
  CurlHttpClient client;
};

// The expected 48 bytes leave no room for row padding. Red first and blue last catch swapped
// channels and flipped rows. A failed ASSERT leaves only this helper, and the calling test goes
// on.
void ExpectIcon(const ImageResult& r) {
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.image.width, 4);
  ASSERT_EQ(r.image.height, 3);
  ASSERT_EQ(r.image.rgba.size(), 4u * 3 * 4);
  EXPECT_EQ(std::vector<std::uint8_t>(r.image.rgba.begin(), r.image.rgba.begin() + 4), (std::vector<std::uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(std::vector<std::uint8_t>(r.image.rgba.end() - 4, r.image.rgba.end()), (std::vector<std::uint8_t>{0, 0, 255, 255}));
}

TEST_F(ImageDownloaderLoopback, ADownloadedImageComesBackFromTheCacheWithoutTheServer) {
  const std::string url = server.Url("/icon.png");
  {
    // Scoped so that this downloader is gone before the next one opens the same folder: what the
    // second one knows has to come from disk.
    ImageDownloader d(client, Options());
    ImageResult first = LoadNow(d, url);
    ExpectIcon(first);
    EXPECT_FALSE(first.fromCache);
  }
  EXPECT_TRUE(fs::exists(CacheFile(url)));
  int hits = server.Hits();
  server.Stop();

  ImageDownloader again(client, Options());
  ImageResult cached = LoadNow(again, url);
  ExpectIcon(cached);
  EXPECT_TRUE(cached.fromCache);
  EXPECT_EQ(server.Hits(), hits);

  // A cache file gone bad is dropped and the address fetched again (here: no server).
  std::ofstream(CacheFile(url), std::ios::binary | std::ios::trunc) << "scribble";
  LogCapture log;
  EXPECT_FALSE(LoadNow(again, url).ok);
  EXPECT_TRUE(log.Contains("dropping unreadable"));
  EXPECT_FALSE(fs::exists(CacheFile(url)));
}

TEST_F(ImageDownloaderLoopback, EveryKindOfBadImageFailsSoTheFallbackShows) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/icon.png";
  struct Case {
    std::string url;
    std::string error;  // part of the reason
  };
  const Case cases[] = {
      {server.Url("/corrupt.png"), "truncated PNG"},
      {server.Url("/garbled.png"), "unreadable image"},
      {server.Url("/text.png"), "not a PNG or JPEG"},
      {server.Url("/huge.png"), "bytes"},
      {server.Url("/wide.png"), "image larger than 32 pixels across"},
      {server.Url("/square.png"), "or 512 pixels"},
      {server.Url("/huge.jpg"), "image larger than"},
      {server.Url("/huge.gif"), "not a PNG or JPEG"},
      {server.Url("/huge.svg"), "not a PNG or JPEG"},
      {server.Url("/small.bmp"), "not a PNG or JPEG"},
      {server.Url("/truncated.png"), "truncated PNG"},
      {server.Url("/missing.png"), "404"},
      {refused, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    ImageDownloader d(client, Options());
    ImageResult r = LoadNow(d, c.url);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_TRUE(r.image.rgba.empty());
    EXPECT_FALSE(fs::exists(CacheFile(c.url))) << "only good images are cached";
  }
}

TEST_F(ImageDownloaderLoopback, JpegIsTheOtherFormatAccepted) {
  ImageDownloader d(client, Options());
  ImageResult r = LoadNow(d, server.Url("/photo.jpg"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.image.width, 4);
  EXPECT_EQ(r.image.height, 3);
  // JPEG is lossy, so the green of 160 that MakeJpeg filled in is compared with a tolerance.
  EXPECT_NEAR(r.image.rgba[1], 160, 12);
}

TEST_F(ImageDownloaderLoopback, TheCacheKeepsToItsCapByDroppingTheLeastRecentlyUsed) {
  ImageDownloaderOptions o = Options();
  // The four loads below serve the same icon of S bytes, so the cap is 2.5 S: two files fit and a
  // third does not. When c arrives, a has been used since b was, so b has to go. Multiplying
  // before dividing keeps the half.
  o.cacheCapBytes = MakePng(4, 3).size() * 5 / 2;  // room for two
  ImageDownloader d(client, o);
  for (const char* path : {"/a.png", "/b.png", "/a.png", "/c.png"}) ASSERT_TRUE(LoadNow(d, server.Url(path)).ok) << path;
  EXPECT_TRUE(fs::exists(CacheFile(server.Url("/a.png")))) << "used again, so kept";
  EXPECT_FALSE(fs::exists(CacheFile(server.Url("/b.png"))));
  EXPECT_TRUE(fs::exists(CacheFile(server.Url("/c.png"))));
}

TEST(ImageDownloader, CancelledLoadsNeverCallBack) {
  TempDir cache;
  CurlHttpClient client;
  ImageDownloaderOptions o;
  o.cacheDir = cache.Path();
  ImageDownloader d(client, o);
  bool called = false;
  // Cancelled before any poll, so the refused connection could only show up in the rounds below.
  // They give a late callback time to arrive before the flag is checked.
  d.Cancel(d.Load("http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/x.png", [&](const ImageResult&) { called = true; }));
  for (int i = 0; i < 20; ++i) {
    client.Poll();
    d.Poll();
    client.Wait(5);
  }
  EXPECT_FALSE(called);
  EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(AddressHash, IsFnv1a64InHex) {
  EXPECT_EQ(AddressHash(""), "cbf29ce484222325");
  EXPECT_EQ(AddressHash("a"), "af63dc4c8601ec8c");
  EXPECT_NE(AddressHash("http://x/a.png"), AddressHash("http://x/b.png"));
}

}  // namespace
}  // namespace engine
