#pragma once
// A picture the renderer can draw.
// Two kinds:
// - readable: made by code (or a private copy of an image), with pixels that
//   code can read and write. Pixel (0, 0) is the bottom-left corner, like world
//   space. Edits are seen on screen only after Apply(): the upload happens on
//   the next draw, so many SetPixel calls cost one upload. ApplyRegion()
//   uploads only the rectangle that changed (a brush dab on a big mask).
// - an image file: only its size is known until a renderer needs it; then it
//   is decoded (ahead of time by PrepareImages, else on first draw) and handed
//   to the renderer at the pixel sizes it is drawn at (GpuAt), and the decoded
//   pixels are let go. Code that reads or writes an image asks for a readable
//   copy (LoadReadableImage).
//
// Sizes of an image file: Width() and Height() are the file's (they lay out
// sprites and UI). The renderer holds a few copies, each at a size a sprite is
// drawn at on this output, made from the file by SDL's linear stretch: the
// same pixels a scaled draw would make, paid once instead of every frame, and
// (unlike a scaled draw) available on every backend SDL has, the browser's too.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // Transparent black pixels.
  Texture(int width, int height);
  // rgba: width * height * 4 bytes, rows top to bottom (the order image files use).
  static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba);
  // Any SDL surface, converted to RGBA (the surface stays the caller's); null on failure.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  // An image file of a known size, decoded when a renderer first needs it.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, int width, int height);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  // Drawn at this many pixels per world unit when a sprite gives no size.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  void SetPixelsPerUnit(float value) { pixelsPerUnit = value > 0 ? value : pixelsPerUnit; }
  // False for an image file: it keeps no pixels for code, and the calls below
  // read transparent black and write nothing.
  bool Readable() const { return source.empty(); }
  // Outside the texture: GetPixel returns transparent black, SetPixel does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  void Fill(Color c);
  void Apply() { dirty = true; }
  // Only pixels x0 <= x < x1, y0 <= y < y1 (clipped to the texture) changed;
  // regions given before the next draw are joined into their bounding box.
  void ApplyRegion(int x0, int y0, int x1, int y1);
  // Every pixel fully opaque, as far as the renderer has seen: an image file
  // once decoded, a readable texture once uploaded. False while unknown, so
  // whatever it would hide is drawn.
  bool Opaque() const { return opaque; }
  // Rows top to bottom, 4 bytes a pixel (R, G, B, A).
  const std::vector<std::uint8_t>& Rgba() const { return pixels; }
  std::vector<std::uint8_t>& MutableRgba() { return pixels; }
  // Written by the PNG loader for error lines and debugging.
  std::string label;

  // The renderer's copy, uploaded when stale. Null without a renderer. For an
  // image file: a copy at the size drawn when the output's density applies
  // unscaled (SetDrawDensity).
  virtual SDL_Texture* Gpu(SDL_Renderer* renderer);
  // A renderer copy and its pixel size, for a draw of width x height pixels.
  // Readable textures have one copy, at their own size. An image file:
  // - a copy of exactly that size when there is one;
  // - `steady` (drawn at this size for a while) and no such copy: one is made,
  //   in the background while another copy stands in;
  // - otherwise the nearest copy, to be drawn scaled; with none at all, one
  //   at the output density's size is made now.
  struct Sized {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  Sized GpuAt(SDL_Renderer* renderer, int width, int height, bool steady);
  // The same drawing at fewer pixels: decoded instead of the file when every
  // copy asked for fits it (a screen of lower density decodes less).
  void SetSmallFile(std::filesystem::path file, int width, int height);
  // Asks the next Decode for a copy of this pixel size (a scene's sprites at
  // load); an image file only. False when it has or awaits one already.
  bool WantSize(int width, int height);
  // Output pixels per world unit that a sprite of scale 1 is drawn at (the
  // renderer sets it from its main view): sizes the copy made when no draw
  // has asked for one yet.
  static void SetDrawDensity(float outputPixelsPerUnit);
  // One frame has been drawn: ages the copies (the least recently drawn go
  // first), and lets go of those not drawn for a couple of seconds, or for
  // half a second while another copy of the same image is drawn instead.
  static void EndFrame();
  // Drops every renderer copy (the renderer is going away).
  static void ReleaseAllGpu();

  // For PrepareImages: whether an image file has yet to reach `renderer`, and
  // whether it has yet to be decoded for that. Decode may run on any thread;
  // Gpu (main thread) takes its result, or waits for a decode under way.
  bool NeedsUpload(SDL_Renderer* renderer);
  bool NeedsDecode(SDL_Renderer* renderer);
  void Decode();

 protected:
  struct FileTag {};
  Texture(FileTag, std::filesystem::path file, int width, int height);
  void ReleaseGpu();
  struct Copy {
    int width = 0, height = 0;
    SDL_Surface* decoded = nullptr;  // on its way to the renderer
    SDL_Texture* gpu = nullptr;
    std::uint64_t lastDrawn = 0;
  };
  Copy* FindCopy(int w, int h);
  Copy* NearestCopy(int w, int h);
  void UploadDecoded(SDL_Renderer* renderer);
  void ReportDecodeError();
  void DropOldCopies();
  void DropUnusedCopies(std::uint64_t now);
  void DefaultSize(int& w, int& h) const;
  int width, height;
  float pixelsPerUnit = 200.f;
  std::vector<std::uint8_t> pixels;  // readable textures only
  std::filesystem::path source;      // image files only
  std::filesystem::path smallSource;
  int smallWidth = 0, smallHeight = 0;
  std::mutex decodeMutex;            // guards copies, wanted, decodeError, and gpuOwner for image files
  std::vector<Copy> copies;          // image files: at the sizes drawn
  std::vector<std::pair<int, int>> wanted;  // sizes the next Decode makes
  bool asked = false;                // a background decode is on its way
  std::string decodeError;           // from Decode, for the main thread to report
  SDL_Texture* gpu = nullptr;        // readable textures
  SDL_Renderer* gpuOwner = nullptr;
  bool dirty = true;
  std::atomic<bool> opaque{false};   // set by Decode on any thread, read by the renderer
  // A pending partial upload when !dirty; empty when x0 >= x1.
  int regionX0 = 0, regionY0 = 0, regionX1 = 0, regionY1 = 0;
};

// An RGBA surface's pixels at w x h (a duplicate at its own size); null on failure.
SDL_Surface* Resized(SDL_Surface* rgba, int w, int h);

// Decodes `texture` on the background thread that PrepareImages also feeds.
void DecodeInBackground(std::shared_ptr<Texture> texture);

// The magenta and white checker shown for a missing or unreadable image.
std::shared_ptr<Texture> FallbackTexture();
// A soft white disc, the default particle.
std::shared_ptr<Texture> DiscTexture();
// A single white pixel, for plain rectangles.
std::shared_ptr<Texture> WhiteTexture();

}  // namespace engine
