#pragma once
// The mini-boss's chain hook. Shown by the hook clip, it reaches out ("Blend" 0 to 10, the tip
// `transTip` moving that many units ahead of the mini-boss) at `speed` per second, then pulls back at
// the same speed. Its tip box (BoxMoc) catches a grounded hero who is not using a skill: the hero is
// held and carried by `transMocPlayer` as the chain pulls back, and let go at the end with the
// chain's damage; a hero using a skill, or a stopper, sends it back empty. At the end the mini-boss
// shows idle and goes on with its next state.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

class MiniBoss1;

class MoxXich : public engine::Behaviour {
 public:
  /// The longest reach.
  static constexpr float kReach = 10;
  float xDistance = 0, xDistanceDown = 0;
  bool isCatch = false, isDisCatch = false;
  /// Reach change per second.
  float speed = 16;
  float speedCurrent = 0;
  /// Its blend animation; optional.
  engine::Ref<engine::Animator> anim;
  /// Where a caught hero is carried; the tip the reach moves.
  engine::Ref<engine::GameObject> transMocPlayer, transTip;
  engine::Ref<MiniBoss1> miniBoss1;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  /// The tip met a hero it may catch.
  void SetTriggerPlayer();
  /// The tip was blocked: back without a catch.
  void SetTriggerLock();
  /// Whether the hero hangs on the hook.
  bool Holding() const { return holding_; }
  /// Lets the hero go at once, wherever the hook is (its owner died or left).
  void Release();

 private:
  void StartBack();
  void SetReach(float x);
  void LetGo();
  bool holding_ = false;
};

/// The hook's tip box: its first contact with the hero after it is shown catches the hero (or is
/// blocked when the hero uses a skill); a stopper blocks it.
class BoxMoc : public engine::Behaviour {
 public:
  engine::Ref<MoxXich> moxXich;
  bool isOne = false;

  void OnEnable() override { isOne = false; }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
