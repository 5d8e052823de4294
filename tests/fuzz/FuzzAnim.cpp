// Animation clips and controllers: parsed, and each clip that parses sampled
// onto a small character at times inside and outside its length.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/anim/AnimController.h"
#include "engine/core/JsonLimit.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// Feeds arbitrary bytes through the JSON reader into the controller and clip parsers, then samples
// a resulting clip onto a character. Character builds that small tree of sprites on its first call
// and returns the same one afterwards; the initializer calls it so that no input pays for the
// building.
engine::GameObject* Character() {
  static engine::GameObject* root = nullptr;
  if (!root) {
    engine::World& world = fuzz::Game().World();
    root = world.CreateObject("Kid");
    world.DontDestroyOnLoad(root);
    for (const char* part : {"Body", "Head", "Arm"}) {
      engine::GameObject* o = world.CreateObject(part, root);
      o->AddComponent<engine::SpriteRenderer>();
      if (std::string(part) == "Head") world.CreateObject("Mouth", o)->AddComponent<engine::SpriteRenderer>();
    }
    root->AddComponent<engine::SpriteRenderer>();
  }
  return root;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Character();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::LogCapture quiet;
  engine::Json j = engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (j.is_discarded()) return 0;
  std::vector<std::string> errors;
  // The same document goes to both parsers, and the controller's result is dropped because only a
  // crash matters here.
  engine::ParseAnimController(j, "fuzz", errors, "anims/fuzz.controller.json");
  errors.clear();
  auto clip = engine::ParseAnimClip(j, "fuzz", errors, "anims/fuzz.json");
  if (!clip) return 0;
  // For a clip of length 2 these are 0, 1, 2, 5, -1 and NAN: both ends, the middle, beyond either
  // end, and no number at all.
  for (float t : {0.f, clip->length * 0.5f, clip->length, clip->length * 2 + 1, -1.f, NAN})
    engine::SampleClip(*clip, *Character(), t);
  return 0;
}
