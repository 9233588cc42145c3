#pragma once
// The look of a dropped coin: it idles for 8 seconds, fades for 2 and hides itself; a coin that leaves
// the screen hides at once.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace game {

class ControlCoin : public engine::Behaviour {
 public:
  /// The coin's animator, with the states "coinidle" and "coinoff".
  engine::Ref<engine::Animator> anim;

  void OnCreate() override;
  void OnEnable() override;
  void OnBecameInvisible() override;

 private:
  engine::Sequence DellayFalseObj();
};

}  // namespace game
