/*
 * Renders a string to a texture of white glyphs through SDL_ttf. Rasterize returns its last result
 * while text, size and wrap width are unchanged; otherwise it takes a font from a table shared by
 * all texts and renders anew. The library starts on the first font request, and a missing font
 * file or a failed start turns text off for the rest of the run.
 */
#include "engine/render/UIText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Open fonts by pixel size, for the whole run; closed at exit.
struct Fonts {
  // Holds null for a size that did not open, so that size is tried and logged only once.
  std::unordered_map<int, TTF_Font*> bySize;
  bool ready = false, failed = false;
  ~Fonts() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, font] : bySize)
      if (font) TTF_CloseFont(font);
    if (ready) TTF_Quit();
  }
};

TTF_Font* FontOfSize(int pixelSize) {
  static Fonts fonts;
  if (fonts.failed) return nullptr;
  if (!fonts.ready) {
    if (UiFontPath().empty()) {
      Log::Error("text is off: neither Quicksand nor DejaVu Sans is installed");
      fonts.failed = true;
      return nullptr;
    }
    if (TTF_Init() != 0) {
      Log::Error(std::string("text is off: SDL_ttf did not start: ") + TTF_GetError());
      fonts.failed = true;
      return nullptr;
    }
    fonts.ready = true;
  }
  if (auto it = fonts.bySize.find(pixelSize); it != fonts.bySize.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(UiFontPath().c_str(), pixelSize);
  if (!f) Log::Error("font " + UiFontPath() + " did not open: " + TTF_GetError());
  fonts.bySize[pixelSize] = f;
  return f;
}

}  // namespace

// The search runs once, in order of preference, and its answer is kept even when it is empty.
const std::string& UiFontPath() {
  static const std::string path = [] {
    for (const char* p : {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
      // With an error code, a path that cannot be checked counts as absent instead of throwing.
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) return std::string(p);
    }
    return std::string();
  }();
  return path;
}

std::shared_ptr<Texture> UIText::Rasterize(int pixelSize, int wrapWidth) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  if (cached && cachedText == text && cachedSize == pixelSize && cachedWrap == wrapWidth) return cached;
  // Dropped before rendering, so a failure returns null and not the old text. As cached then stays
  // null, the next call tries again.
  cached = nullptr;
  cachedText = text;
  cachedSize = pixelSize;
  cachedWrap = wrapWidth;
  TTF_Font* font = FontOfSize(pixelSize);
  if (!font) return nullptr;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                                 : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!s) return nullptr;
  auto t = Texture::FromSurface(s);
  // FromSurface copied the pixels, so the surface is freed here whether or not that worked.
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  t->label = "text";
  t->Apply();
  cached = t;
  return cached;
}

void UIText::Reflect(TypeBuilder<UIText>& t) {
  // The names are listed by hand: a new alignment value must be added here too.
  RegisterEnum<TextAlignment>({{"UpperLeft", TextAlignment::UpperLeft},
                               {"UpperCenter", TextAlignment::UpperCenter},
                               {"UpperRight", TextAlignment::UpperRight},
                               {"MiddleLeft", TextAlignment::MiddleLeft},
                               {"MiddleCenter", TextAlignment::MiddleCenter},
                               {"MiddleRight", TextAlignment::MiddleRight},
                               {"LowerLeft", TextAlignment::LowerLeft},
                               {"LowerCenter", TextAlignment::LowerCenter},
                               {"LowerRight", TextAlignment::LowerRight}});
  // Plain fields are enough: Rasterize compares the text itself, so a change needs no notice.
  t.Field("text", &UIText::text);
  t.Field("fontSize", &UIText::fontSize);
  t.Field("color", &UIText::color);
  t.Field("alignment", &UIText::alignment);
  t.Method("SetText", &UIText::SetText);
}

}  // namespace engine
