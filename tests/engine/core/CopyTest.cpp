// Deep copies: fields copied, references inside the copy point into the copy,
// references outside stay.
#include <gtest/gtest.h>

#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace {

// Builds a small tree whose root component refers to an object inside the tree, one outside it,
// itself, a list of both and an event target. World::Instantiate clones the tree, and the clone's
// references are compared by pointer with the clone's own child, which tells a remapped reference
// from one merely carried over. Destroying that child at the end shows that the original does not
// depend on its copy.
struct Linker : engine::Component {
  float speed = 1;
  engine::ObjectRef inside;
  engine::ObjectRef outside;
  engine::Ref<Linker> self;
  std::vector<engine::ObjectRef> list;
  engine::EventList onDone;
  static void Reflect(engine::TypeBuilder<Linker>& t) {
    t.Field("speed", &Linker::speed);
    t.Field("inside", &Linker::inside);
    t.Field("outside", &Linker::outside);
    t.Field("self", &Linker::self);
    t.Field("list", &Linker::list);
    t.Field("onDone", &Linker::onDone);
  }
};

TEST(Copy, InstantiateRemapsReferencesInsideTheTree) {
  engine::Registry::Register<Linker>("Linker");
  engine::World world;
  engine::GameObject* elsewhere = world.CreateObject("elsewhere");
  engine::GameObject* root = world.CreateObject("root");
  engine::GameObject* child = world.CreateObject("child", root);
  child->SetLocalPosition({1, 2});
  auto* l = root->AddComponent<Linker>();
  l->speed = 3;
  l->inside = child;
  l->outside = elsewhere;
  l->self = l;
  l->list = {child, elsewhere};
  // This target lies inside an event inside a list, so remapping has to reach nested references as
  // well as plain fields.
  l->onDone.calls.push_back({child, "", "Go", {}, 0});

  engine::GameObject* copy = world.Instantiate(*root);
  auto* lc = copy->GetComponent<Linker>();
  ASSERT_NE(lc, nullptr);
  engine::GameObject* copyChild = copy->FindChild("child");
  ASSERT_NE(copyChild, nullptr);
  // If the copy shared the original child, the comparison of inside with copyChild below would
  // pass all the same.
  EXPECT_NE(copyChild, child);
  EXPECT_EQ(copyChild->LocalPosition(), (engine::Vec2{1, 2}));
  EXPECT_EQ(lc->speed, 3);
  EXPECT_EQ(lc->inside.Get(), copyChild);
  EXPECT_EQ(lc->outside.Get(), elsewhere);
  EXPECT_EQ(lc->self.Get(), lc);
  EXPECT_EQ(lc->list[0].Get(), copyChild);
  EXPECT_EQ(lc->list[1].Get(), elsewhere);
  EXPECT_EQ(lc->onDone.calls[0].target.Get(), copyChild);

  world.Destroy(copyChild);
  world.Frame(0.02f);
  EXPECT_EQ(lc->inside.Get(), nullptr);  // a reference to something gone reads as null
  EXPECT_EQ(l->inside.Get(), child);
}

}  // namespace
