// References cannot alias: an id names one object of one world for ever.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace {

struct Marker : engine::Component {
  int value = 0;
};

class Refs : public ::testing::Test {
 protected:
  void SetUp() override { engine::Registry::Register<Marker>("Marker"); }
};

TEST_F(Refs, AReferenceFromOneWorldNeverReadsAnotherWorldsObject) {
  auto a = std::make_unique<engine::World>();
  engine::GameObject* inA = a->CreateObject("inA");
  Marker* markerA = inA->AddComponent<Marker>();
  engine::ObjectRef toA = inA;
  engine::Ref<Marker> toMarkerA = markerA;

  // B hands out the very same slots A did.
  auto b = std::make_unique<engine::World>();
  engine::GameObject* inB = b->CreateObject("inB");
  Marker* markerB = inB->AddComponent<Marker>();
  ASSERT_EQ(inB->Id().index1, inA->Id().index1);
  ASSERT_EQ(engine::World::Current(), b.get());

  EXPECT_EQ(toA.Get(), inA) << "resolves in its own world, whichever is current";
  EXPECT_EQ(toMarkerA.Get(), markerA);
  EXPECT_EQ(b->Find(inA->Id()), nullptr);
  EXPECT_EQ(a->Find(inB->Id()), nullptr);
  EXPECT_EQ(b->FindComponent(markerA->Id()), nullptr);

  // A world that is gone takes its ids with it, also once its slot is reused.
  a.reset();
  EXPECT_EQ(toA.Get(), nullptr);
  EXPECT_EQ(toMarkerA.Get(), nullptr);
  auto c = std::make_unique<engine::World>();
  engine::GameObject* inC = c->CreateObject("inC");
  ASSERT_EQ(inC->Id().world0, toA.Id().world0);
  ASSERT_EQ(inC->Id().index1, toA.Id().index1);
  EXPECT_EQ(toA.Get(), nullptr);
  EXPECT_EQ(engine::Ref<Marker>(markerB).Get(), markerB);
}

TEST_F(Refs, ADestroyedObjectsReferenceReadsNullAfterItsSlotIsReused) {
  engine::World world;
  engine::GameObject* first = world.CreateObject("first");
  engine::Ref<Marker> marker = first->AddComponent<Marker>();
  engine::ObjectRef ref = first;
  engine::ObjectId oldId = first->Id();
  world.Destroy(first);
  EXPECT_EQ(ref.Get(), nullptr) << "skipped at once";
  world.Frame(0.016f);

  engine::GameObject* second = world.CreateObject("second");
  engine::GameObject* third = world.CreateObject("third");
  third->AddComponent<Marker>();
  // The two slots of the first object and its component are taken again.
  EXPECT_TRUE(second->Id().index1 == oldId.index1 || third->Id().index1 == oldId.index1);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(marker.Get(), nullptr);
  EXPECT_EQ(world.Find(oldId), nullptr);
  EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(Refs, WorldsMayBeDestroyedOutOfCreationOrder) {
  auto a = std::make_unique<engine::World>();
  auto b = std::make_unique<engine::World>();
  auto c = std::make_unique<engine::World>();
  engine::ObjectRef inB = b->CreateObject("inB");
  EXPECT_EQ(engine::World::Current(), c.get());
  c.reset();
  EXPECT_EQ(engine::World::Current(), b.get());
  b.reset();
  EXPECT_EQ(inB.Get(), nullptr);
  EXPECT_EQ(engine::World::Current(), a.get());
  auto d = std::make_unique<engine::World>();
  a.reset();  // the oldest dies while a newer one lives: the current one stays
  EXPECT_EQ(engine::World::Current(), d.get());
  d->CreateObject("still fine");
  d->Frame(0.016f);
  d.reset();
  EXPECT_EQ(engine::World::Current(), nullptr);
}

}  // namespace
