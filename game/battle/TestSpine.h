#pragma once
// A bone that follows an anchor: from its first start, on the skeleton's local-update hook (after
// the animation has set the bones' local values, before positions are read), it moves the bone
// `boneName` of `skeletonAnimator` onto `transformToFollow` while `body` is mirrored (horizontal
// scale exactly -1), else onto `transformToFollow2`.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

class TestSpine : public engine::Behaviour {
 public:
  std::string boneName;
  engine::Ref<engine::GameObject> transformToFollow, transformToFollow2;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimator;
  /// Its horizontal scale tells the facing.
  engine::Ref<engine::GameObject> body;
  /// The last bone position computed, in skeleton space.
  engine::Vec2 transformSpacePosition;

  void OnStart() override;
  /// Moves the bone onto the anchor; nothing when the skeleton, the bone or the anchor is missing.
  void FollowTransform(engine::SkeletonAnimation& animated);
};

}  // namespace game
