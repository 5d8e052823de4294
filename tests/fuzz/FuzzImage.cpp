// Image decoding of downloaded bytes: only PNG and JPEG within the caps decode.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

#include "engine/platform/ImageDownloader.h"

// Decodes arbitrary bytes under small size caps and traps if a decoded image's buffer is not
// exactly four bytes per pixel.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  engine::ImageDownloaderOptions options;
  options.maxDimension = 256;
  // Half of 256 by 256, so both sides can be within range while the area is not.
  options.maxPixels = 256 * 128;
  std::string error;
  auto image = engine::DecodeImage(bytes, options, error);
  if (image && image->rgba.size() != std::size_t(image->width) * image->height * 4) __builtin_trap();
  return 0;
}
