/*
 * Steps the registered animators and then the skeletons by the frame's time; only animators can
 * choose the unscaled clock.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"

namespace engine {

void Animation::Add(Animator* animator) { animators_.emplace_back(animator); }
void Animation::Add(SkeletonAnimation* skeleton) { skeletons_.emplace_back(skeleton); }

void Animation::Animate() {
  const TimeState& t = world_.time();
  // The count is fixed up front and entries are reached by index, because an event handler may
  // create an animator and so grow the vector during the loop.
  size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
  }
  n = skeletons_.size();
  for (size_t i = 0; i < n; ++i) {
    SkeletonAnimation* s = skeletons_[i].get();
    if (!s || !s->isActiveAndEnabled()) continue;
    s->Update(t.deltaTime);
  }
  // Dead entries go only after both loops, so indexes stay valid during the pass.
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  std::erase_if(skeletons_, [](const Ref<SkeletonAnimation>& r) { return !r; });
}

}  // namespace engine
