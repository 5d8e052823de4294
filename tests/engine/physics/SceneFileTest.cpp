// Colliders and rigid bodies written in a scene file.
#include "PhysicsFixture.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneFile.h"

namespace physicstest {
namespace {

TEST_F(PhysicsTest, SceneFileSetsEveryColliderAndBodyField) {
  const char* text = R"({ "objects": [
    { "name": "Mouth", "position": [1, 0],
      "components": [ { "type": "CircleCollider2D", "radius": 0.25, "offset": [0, 0.5], "isTrigger": true } ] },
    { "name": "Leaf", "components": [
      { "type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]], "enabled": false },
      { "type": "BoxCollider2D", "size": [2, 0.5] },
      { "type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.1, "simulated": true, "freezeRotation": true } ] }
  ] })";
  auto result = engine::BuildSceneFromText(world, text, "physics.json");
  // Asserted rather than expected, because every later line needs the built objects; the first
  // error text is only read when the build failed.
  ASSERT_TRUE(result.Ok()) << result.errors.front();
  // The build hands back its roots without waking them, so the test awakens each one itself.
  for (auto* root : result.roots) world.Awaken(root);

  auto* mouth = world.FindByName("Mouth")->GetComponent<engine::CircleCollider2D>();
  EXPECT_TRUE(mouth->isTrigger);
  // The circle's centre is (1, 0) plus offset (0, 0.5), so it spans y 0.25..0.75 at x = 1. With
  // the offset ignored, both of these answers would flip.
  EXPECT_TRUE(mouth->OverlapPoint({1, 0.7f}));
  EXPECT_FALSE(mouth->OverlapPoint({1, 0.2f}));
  auto* leaf = world.FindByName("Leaf");
  auto* polygon = leaf->GetComponent<engine::PolygonCollider2D>();
  EXPECT_EQ(polygon->points.size(), 3u);
  // The point lies inside the triangle, since 0.2 + 0.2 is less than 1, so only the enabled flag
  // can make this false.
  EXPECT_FALSE(polygon->OverlapPoint({0.2f, 0.2f}));  // switched off in the file
  EXPECT_EQ(leaf->GetComponent<engine::BoxCollider2D>()->size, (engine::Vec2{2, 0.5f}));
  auto* rb = leaf->GetComponent<engine::Rigidbody2D>();
  EXPECT_EQ(rb->bodyType, engine::RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb->gravityScale, 0.1f);
  EXPECT_TRUE(rb->freezeRotation);

  // A bodyType name that matches no known type must fail the build instead of quietly falling back
  // to a default.
  auto bad = engine::BuildSceneFromText(
      world, R"({ "objects": [ { "name": "X", "components": [ { "type": "Rigidbody2D", "bodyType": "Floating" } ] } ] })",
      "bad.json");
  EXPECT_FALSE(bad.Ok());
  // A failed build can still return roots. They were never awakened, so they are discarded as
  // dormant objects.
  for (auto* root : bad.roots) world.DiscardDormant(root);
}

}  // namespace
}  // namespace physicstest
