#pragma once
// A world with the animation system, an asset root of its own for clip files,
// and a recorder component that logs the animation events it receives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"

namespace animtest {

// Every "Hit" received, as "arg@state-time" strings, in order.
struct Recorder : engine::Component {
  static inline std::vector<std::string> hits;
  void Hit(int arg) { hits.push_back(std::to_string(arg)); }
  void Mark(std::string arg) { hits.push_back(arg); }
  static void Reflect(engine::TypeBuilder<Recorder>& t) {
    t.Method("Hit", &Recorder::Hit);
    t.Method("Mark", &Recorder::Mark);
  }
};

class AnimFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tinyday-anim-XXXXXX").string();
    root = mkdtemp(pattern.data());
    engine::Paths::SetAssetRoots({root});
    engine::ClearAnimCache();
    engine::RegisterAnimTypes();
    engine::Registry::Register<Recorder>("AnimTestRecorder");
    engine::InstallAnim(world);
    Recorder::hits.clear();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    engine::ClearAnimCache();
  }

  void Write(const std::string& relative, const std::string& text) {
    auto path = root / "anims" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  // An object with a recorder and an animator on the given controller.
  engine::Animator* MakeAnimated(const std::string& controllerName, const std::string& name = "Thing") {
    auto* o = world.CreateObject(name);
    o->AddComponent<Recorder>();
    auto* a = o->AddComponent<engine::Animator>();
    std::string error;
    a->controller = {controllerName, engine::LoadAnimController(controllerName, &error)};
    EXPECT_TRUE(a->controller.def) << error;
    return a;
  }

  std::filesystem::path root;
  engine::World world;
};

}  // namespace animtest
