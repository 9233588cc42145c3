/*
 * Each local update of the skeleton looks the bone up by name, picks an anchor by the body's
 * facing and writes the anchor's position onto the bone.
 */
#include "game/battle/TestSpine.h"

namespace game {

void TestSpine::OnStart() {
  if (skeletonAnimator)
    skeletonAnimator->UpdateLocal.Add([this](engine::SkeletonAnimation& s) { FollowTransform(s); }, this);
}

void TestSpine::FollowTransform(engine::SkeletonAnimation& animated) {
  engine::Bone* bone = animated.FindBone(boneName);
  if (!bone) return;
  const engine::Ref<engine::GameObject>& anchor =
      body && body->transform().localScale().x == -1 ? transformToFollow : transformToFollow2;
  if (!anchor) return;
  // The anchor is in world space but the bone is set in skeleton space, hence the conversion.
  transformSpacePosition = animated.WorldToSkeleton(anchor->transform().position());
  animated.SetBoneSkeletonPosition(*bone, transformSpacePosition);
}

}  // namespace game
