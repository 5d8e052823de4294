// Scene and template files: parsed, built, checked and, when they build, woken
// and run for a few frames in the headless game before they are thrown away.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Checker.h"
#include "engine/scene/SceneFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  testsupport::TestGame& game = fuzz::Game();
  engine::LogCapture quiet;
  engine::CheckSceneText(text, "scenes/fuzz.json");
  fuzz::WriteAsset("templates/fuzz/Input.json", text);
  engine::ClearTemplateCache();
  engine::CheckTemplate("fuzz/Input");

  engine::World& world = game.World();
  engine::BuildResult built = engine::BuildSceneFromText(world, text, "scenes/fuzz.json");
  if (!built.Ok()) {
    for (auto* root : built.roots) world.DiscardDormant(root);
    return 0;
  }
  // The file's own objects, by id: the scene may destroy some itself.
  std::vector<engine::ObjectRef> roots(built.roots.begin(), built.roots.end());
  for (auto* root : built.roots) world.Awaken(root);
  game.RunFrames(3);
  for (auto& root : roots)
    if (engine::GameObject* o = root.Get()) world.Destroy(o);
  game.RunFrames(1);
  return 0;
}
