#pragma once
// The animation system of a world: evaluates every active, enabled Animator and then every active,
// enabled SkeletonAnimation once a frame, in the frame's Animate hook (after the per-frame
// handlers, the due delayed calls and the timed steps; before the late handlers). Both kinds run
// in the order they were created. Components register themselves when created; destroyed ones drop
// out. Animators created during the pass start with the next frame.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;
class SkeletonAnimation;

class Animation : public System {
 public:
  explicit Animation(World& world) : world_(world) {}
  void Animate() override;

  void Add(Animator* animator);
  void Add(SkeletonAnimation* skeleton);

 private:
  World& world_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<SkeletonAnimation>> skeletons_;
};

}  // namespace engine
