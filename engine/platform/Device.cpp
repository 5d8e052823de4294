/*
 * Puts addresses through one shared test before SDL opens them or the test double records them,
 * and answers quit and network questions from the platform. Both OpenUrl methods end in Refuse
 * when the test fails, so a refusal logs an error and returns false in either. Quit and the
 * network check rest on state declared in the header: a flag that Quit sets, and a pinned answer
 * that overrides the real check once it is 0 or 1.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

#include <cctype>

#include "engine/core/Log.h"

namespace engine {

bool IsPlainAddressText(std::string_view url) {
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
  }
  return true;
}

bool IsOpenableUrl(std::string_view url) {
  std::size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon + 3 >= url.size() || !IsPlainAddressText(url)) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https" || scheme == "market";
}

namespace {
bool Refuse(std::string_view url) {
  Log::Error("device: refusing to open \"" + std::string(url) + "\" (only http, https and market addresses in plain ASCII)");
  return false;
}
}  // namespace

bool SdlDevice::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) return Refuse(url);
  std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) {
    Log::Error("device: could not open " + text + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void SdlDevice::Quit() {
  quitRequested = true;
  // The flag above is set even when SDL's events are not running; the event is pushed only when
  // there is a queue to take it.
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

#ifdef __EMSCRIPTEN__
namespace {
// clang-format off
EM_JS(int, BrowserOnline, (), { return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0; });
// clang-format on
}  // namespace

// In a page: the browser's own word (navigator.onLine), as cheap and as local.
bool SdlDevice::IsNetworkReachable() {
  if (pinned >= 0) return pinned == 1;
  return BrowserOnline() != 0;
}
#else
bool SdlDevice::IsNetworkReachable() {
  if (pinned >= 0) return pinned == 1;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    // An interface can be listed without an address.
    if (!a->ifa_addr) continue;
    int family = a->ifa_addr->sa_family;
    unsigned flags = a->ifa_flags;
    found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
            !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}
#endif

bool FakeDevice::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) return Refuse(url);
  openedUrls.emplace_back(url);
  return true;
}

}  // namespace engine
