// The bone follow: on the skeleton's local-update hook the bone sits on the anchor the body's facing
// chooses, with the skeleton mirrored or not, and a missing bone or anchor changes nothing.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"
#include "game/battle/TestSpine.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class TestSpineTest : public ::testing::Test {
 protected:
  TestSpineTest() {
    auto data = engine::ParseSkeletonData(R"({
      "name": "SpineProbe",
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0.5, "y": 1},
                {"name": "hand", "parent": "arm", "x": 0.4}],
      "animations": [{"name": "wave", "duration": 1,
                      "bones": {"arm": [{"time": 0}, {"time": 1, "x": 0.3}]}}]})");
    skeletonObject = world.CreateObject("Skeleton");
    skeletonObject->transform().SetPosition({2, 1, 0});
    skeleton = skeletonObject->AddComponent<engine::SkeletonAnimation>(data);
    skeleton->SetAnimation(0, "wave", true);
    body = world.CreateObject("Body");
    left = world.CreateObject("Left");
    left->transform().SetPosition({-1, 3, 0});
    right = world.CreateObject("Right");
    right->transform().SetPosition({4, 2.5f, 0});
    spine = world.CreateObject("Spine")->AddComponent<game::TestSpine>();
    spine->boneName = "arm";
    spine->skeletonAnimator = skeleton;
    spine->body = body;
    spine->transformToFollow = left;
    spine->transformToFollow2 = right;
  }
  Vec3 Arm() { return skeleton->BoneWorldPosition(*skeleton->FindBone("arm")); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.f / 60);
  }

  engine::World world;
  GameObject* skeletonObject = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
  GameObject *body = nullptr, *left = nullptr, *right = nullptr;
  game::TestSpine* spine = nullptr;
};

TEST_F(TestSpineTest, TheBoneFollowsTheAnchorTheFacingChooses) {
  struct Case {
    float bodyScale;
    bool flipped;
    Vec3 expect;
  };
  for (const Case& c : {Case{1, false, {4, 2.5f, 0}}, Case{-1, false, {-1, 3, 0}}, Case{-1, true, {-1, 3, 0}},
                        Case{0.5f, true, {4, 2.5f, 0}}}) {
    SCOPED_TRACE(c.bodyScale);
    body->transform().SetLocalScale({c.bodyScale, 1, 1});
    skeleton->SetFlipX(c.flipped);
    Frames(3);
    Vec3 arm = Arm();
    EXPECT_NEAR(arm.x, c.expect.x, 1e-4f);
    EXPECT_NEAR(arm.y, c.expect.y, 1e-4f);
    // Its child bone moves with it; the position is kept in the skeleton's space.
    Vec3 hand = skeleton->BoneWorldPosition(*skeleton->FindBone("hand"));
    EXPECT_NEAR(hand.x - arm.x, c.flipped ? -0.4f : 0.4f, 1e-4f);
    EXPECT_NEAR(spine->transformSpacePosition.x, c.expect.x - 2, 1e-4f);
  }
}

TEST_F(TestSpineTest, AMissingBoneOrAnchorLeavesTheAnimationAlone) {
  spine->boneName = "tail";
  Frames(31);  // half-way through the clip: the arm is keyed 0.15 out
  EXPECT_NEAR(Arm().x, 2 + 0.5f + 0.15f, 0.01f);
  spine->boneName = "arm";
  spine->transformToFollow2 = nullptr;
  Frames(1);
  EXPECT_NEAR(Arm().x, 2 + 0.5f + 0.3f * 32 / 60, 0.01f);
}

}  // namespace
