// The browser build's entry point. The page (app/web/index.html) owns the
// rules a browser sets, and tells the game through the functions exported
// here; the run itself is the desktop one, stepped by the browser's frame
// callback instead of a loop (a page must never block).
//
// The page's contract:
//   the game starts held (drawn, no time passing, silent) until the first
//   touch on the play picture, because a browser plays no sound before a
//   gesture and a voice prompt started earlier would be lost;
//   a hidden page holds it again, as a full-screen advert does;
//   the browser's back gesture is the back key.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/Options.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Services.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UIText.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

app::App* theApp = nullptr;
// How long each of the last frames took to compute, in milliseconds (the
// browser's own drawing and waiting are not in it).
std::vector<double> frameMs;
constexpr std::size_t kFramesKept = 3600;

void Frame() {
  double begin = emscripten_get_now();
  bool goesOn = theApp->Iterate();
  static bool first = true;
  if (first) {
    first = false;
    EM_ASM({
      if (Module.onFirstFrame) Module.onFirstFrame();
    });
  }
  if (frameMs.size() == kFramesKept) frameMs.erase(frameMs.begin(), frameMs.begin() + kFramesKept / 2);
  frameMs.push_back(emscripten_get_now() - begin);
  if (goesOn) return;
  emscripten_cancel_main_loop();
  int code = theApp->Finish();
  std::printf("tinyday: the run ended (exit code %d)\n", code);
  std::fflush(stdout);
}

engine::World* CurrentWorld() { return engine::World::Current(); }

// Finds "root/child/..." as the scene files name objects.
engine::GameObject* FindPath(engine::World& world, const std::string& path) {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (engine::GameObject* root : world.Roots())
    if (root->Name() == first) {
      if (slash == std::string::npos) return root;
      if (auto* o = root->FindChild(path.substr(slash + 1))) return o;
    }
  return nullptr;
}

std::string answer;  // the last text handed to the page; valid until the next call

}  // namespace

extern "C" {

// The page was hidden (1) or shown again (0).
EMSCRIPTEN_KEEPALIVE void tinyday_page_hidden(int hidden) {
  if (engine::World* w = CurrentWorld()) engine::SetHold(*w, engine::HoldReason::PageHidden, hidden != 0);
}

// The first touch: the page has resumed its sound, the game may begin.
EMSCRIPTEN_KEEPALIVE void tinyday_first_touch() {
  if (engine::World* w = CurrentWorld()) engine::SetHold(*w, engine::HoldReason::WaitingForTouch, false);
}

// The browser's back gesture, or Escape outside the canvas.
EMSCRIPTEN_KEEPALIVE void tinyday_back() {
  if (engine::World* w = CurrentWorld())
    if (auto* input = w->GetSystem<engine::Input>()) input->PushBack();
}

// Where the game stands, as JSON: the page's probe for its tests and for a
// developer at the console.
EMSCRIPTEN_KEEPALIVE const char* tinyday_status() {
  nlohmann::json j;
  engine::World* w = CurrentWorld();
  j["running"] = w != nullptr;
  if (w) {
    j["scene"] = engine::SceneManager::Get() ? engine::SceneManager::Get()->ActiveSceneName() : "";
    j["frame"] = w->Time().frameCount;
    j["time"] = w->Time().time;
    j["timeScale"] = w->Time().timeScale;
    j["suspended"] = w->Suspended();
    j["waitingForTouch"] = engine::Held(*w, engine::HoldReason::WaitingForTouch);
    j["hidden"] = engine::Held(*w, engine::HoldReason::PageHidden);
    if (auto* audio = w->GetSystem<engine::AudioSystem>()) {
      j["voices"] = audio->Output().VoiceCount();
      j["soundDevice"] = audio->HasDevice();
    }
    if (auto* render = w->GetSystem<engine::RenderSystem>()) {
      j["output"] = {render->OutputWidth(), render->OutputHeight()};
    }
  }
  answer = j.dump();
  return answer.c_str();
}

// One object by its path ("gr1/Bella", "Level/Canvas/PopupFinish"): whether it
// is there and shown, whether a touch can take it, and where it stands in the
// output's pixels (top-left origin) — for UI elements their rectangle's centre.
EMSCRIPTEN_KEEPALIVE const char* tinyday_find(const char* path) {
  nlohmann::json j;
  engine::World* w = CurrentWorld();
  engine::GameObject* o = w ? FindPath(*w, path) : nullptr;
  j["exists"] = o != nullptr;
  if (o) {
    j["active"] = o->ActiveInHierarchy();
    bool touchable = false;
    for (auto* c : o->GetComponents<engine::Collider2D>()) touchable = touchable || c->Enabled();
    j["touchable"] = o->ActiveInHierarchy() && touchable;
    engine::Vec2 world = o->Position();
    if (auto* rect = o->GetComponent<engine::RectTransform>()) {
      // Canvas pixels (1000 x 600, y up, centred on the view) to world units.
      engine::Rect r = rect->CanvasRect();
      world = {(r.x + r.w / 2 - 500) / 100, (r.y + r.h / 2 - 300) / 100};
    }
    j["world"] = {world.x, world.y};
    if (auto* render = w->GetSystem<engine::RenderSystem>()) {
      engine::Vec2 s = render->WorldToScreen(world);
      j["screen"] = {s.x, s.y};
    }
  }
  answer = j.dump();
  return answer.c_str();
}

// The texts shown under an object, in the order of its tree: what a row list
// reads out to a grown-up ("Canvas/List/Scroll/Content").
EMSCRIPTEN_KEEPALIVE const char* tinyday_texts(const char* path) {
  nlohmann::json j = nlohmann::json::array();
  engine::World* w = CurrentWorld();
  std::vector<engine::GameObject*> open;
  if (engine::GameObject* o = w ? FindPath(*w, path) : nullptr) open.push_back(o);
  while (!open.empty()) {
    engine::GameObject* o = open.back();
    open.pop_back();
    if (!o->ActiveInHierarchy()) continue;
    if (auto* text = o->GetComponent<engine::UIText>(); text && !text->text.empty()) j.push_back(text->text);
    const auto& children = o->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) open.push_back(*it);
  }
  answer = j.dump();
  return answer.c_str();
}

// A world point in the output's pixels, for drags to a place rather than an object.
EMSCRIPTEN_KEEPALIVE const char* tinyday_world_to_screen(float x, float y) {
  nlohmann::json j = nullptr;
  if (engine::World* w = CurrentWorld())
    if (auto* render = w->GetSystem<engine::RenderSystem>()) {
      engine::Vec2 s = render->WorldToScreen({x, y});
      j = {s.x, s.y};
    }
  answer = j.dump();
  return answer.c_str();
}

// A point given in an object's own units, in world units (a place on a hand).
EMSCRIPTEN_KEEPALIVE const char* tinyday_transform_point(const char* path, float x, float y) {
  nlohmann::json j = nullptr;
  if (engine::World* w = CurrentWorld())
    if (engine::GameObject* o = FindPath(*w, path)) {
      engine::Vec2 p = o->TransformPoint({x, y});
      j = {p.x, p.y};
    }
  answer = j.dump();
  return answer.c_str();
}

// A stored int, read through the same store the game reads.
EMSCRIPTEN_KEEPALIVE int tinyday_setting_int(const char* key, int def) {
  engine::SettingsStore* settings = engine::Platform().settings;
  return settings ? settings->GetInt(key, def) : def;
}

// Loads a scene by name at the end of the frame, as the game's own buttons do.
EMSCRIPTEN_KEEPALIVE void tinyday_load_scene(const char* name) {
  if (auto* scenes = engine::SceneManager::Get()) scenes->LoadScene(name);
}

// The computing time of the frames since the last call, in milliseconds.
EMSCRIPTEN_KEEPALIVE const char* tinyday_take_frame_times() {
  nlohmann::json j = frameMs;
  frameMs.clear();
  answer = j.dump();
  return answer.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  std::string error;
  auto options = app::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // Lives as long as the page: main returns, the frame callback goes on.
  static app::App app(*options);
  theApp = &app;
  if (!app.Setup() || !app.Start()) {
    std::printf("tinyday: the run ended (exit code %d)\n", app.Finish());
    return 1;
  }
  engine::SetHold(*CurrentWorld(), engine::HoldReason::WaitingForTouch, true);
  EM_ASM({
    if (Module.onGameStarted) Module.onGameStarted();
  });
  // 0 frames a second: the browser's own frame callback (requestAnimationFrame).
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}
