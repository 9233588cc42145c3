#pragma once
// A projectile of the map-2 bosses, in its effect ring: the mini-boss's bullet (`isC9`) or the boss's
// sword wave (`isC10`). Each frame it steps towards `pointTarget`, a point it carries ahead of
// itself, so it flies straight at a constant speed. A bullet bursts and goes at the first hero,
// ground or stopper it meets, hurting the hero; a wave hurts the hero it crosses, once per showing,
// and flies on until it meets the ground or a stopper.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace game {

class Bullet_C9_10_Map2 : public engine::Behaviour {
 public:
  /// The point it steers towards.
  engine::Ref<engine::GameObject> pointTarget;
  /// The current step direction (not normalised).
  engine::Vec2 dir;
  /// Speed factor of the step.
  float speed = 1;
  float speedCurrent = 0;
  bool isC9 = false, isC10 = false;
  /// The damage of this showing: the shooter's, written by the ring at each use.
  float dmg = 0;

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  /// A wave hurts a hero once per showing.
  bool hurtHero_ = false;
};

}  // namespace game
