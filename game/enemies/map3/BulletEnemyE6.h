#pragma once
// BulletEnemyE6, the rocket of Enemy_e6 and of the map-3 mini-boss (pool tag "BulletEneE6"): flies
// straight along its own left axis at 20 units a second (the shooter turns it round to fly right),
// at constant height, through the ground, the projectile stoppers and the enemies. On the hero it
// stops, hurts once as a ranged hit and plays its explosion "Step4_sung1", then goes back to the
// pool. It also goes back when it leaves the view, or when it is far outside the view (a rocket
// fired off screen is never seen, so it would never leave the view).
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/render/Renderer.h"

namespace game {

class BulletEnemyE6 : public engine::Behaviour {
 public:
  /// The rocket that started most recently (weak: reads absent once it is destroyed).
  static inline engine::Ref<BulletEnemyE6> _bl;
  /// How far from the camera's x a rocket still flies.
  static constexpr float kFarOut = 40;
  /// The explosion, on an object of its own hidden while the rocket flies.
  engine::Ref<engine::SkeletonAnimation> allAnim;
  /// Damage to the hero on a hit; set by the shooter.
  float damage = 0;
  /// The rocket's body: the rocket flies while it is shown.
  engine::Ref<engine::GameObject> spr;
  /// The rocket's picture (the renderer that tells when the rocket leaves the view); hidden with
  /// the body.
  engine::Ref<engine::Renderer> picture;

  /// What a shooter does: places the rocket at `at`, turned to fly right or left, with `dmg`, and
  /// shows it.
  void Launch(engine::Vec3 at, bool right, float dmg);

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnBecameInvisible() override;
  engine::Sequence DellayOff(float timer);

  ENGINE_METHODS(BulletEnemyE6, Behaviour, ENGINE_METHOD(DellayOff))

 private:
  /// Back to the pool, ready for the next flight.
  void Park();
};

}  // namespace game
