#pragma once
// ToxicbeachEne10, the toxic pool the map-3 boss lays (pool tag "ToxicbeachEne10"): it lies for one
// play of its clip "atk2" and hurts a hero inside it as a ranged hit, once on contact and then once
// each time its own 1 s lockout has run out, for as long as the hero stays (counted at the physics
// steps the hero overlaps it; the lockout runs down by frame time). Then it goes back to the pool,
// parked at the wave director's left camera spawn point; also when it leaves the view.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace game {

class ToxicbeachEne10 : public engine::Behaviour {
 public:
  /// The pool's skeleton, on a child object.
  engine::Ref<engine::SkeletonAnimation> allAnimBall;
  /// Damage per hurt; set by the boss.
  float damage = 0;
  /// The lockout left, in seconds.
  float timeDellay = 0;
  /// The lockout is on: no hurt until it ends.
  bool checkAt = false;

  /// The boss's call right after showing it: "atk2" once, and back to the pool at its end.
  void Appear();

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnBecameInvisible() override;
  engine::Sequence DellayOff(float time);

  ENGINE_METHODS(ToxicbeachEne10, Behaviour, ENGINE_METHOD(Appear), ENGINE_METHOD(DellayOff))
};

}  // namespace game
