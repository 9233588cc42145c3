#pragma once
// BulletEnemy15, the shot of Enemy_e2 (pool tag "BulletEne15"): flies along its own left axis at 10
// units a second (the shooter mirrors it to fly right), hurts the hero once as a ranged hit and
// bursts there, and goes back to the pool when its burst ends, when it meets a projectile stopper
// ("DisWeapon") or when it leaves the view.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/render/Renderer.h"

namespace game {

class BulletEnemy15 : public engine::Behaviour {
 public:
  /// The shot that started last (weak: reads absent once it is destroyed).
  static inline engine::Ref<BulletEnemy15> bl;
  /// Damage dealt to the hero; the shooter sets it at each shot.
  float damage = 0;
  /// The explosion skeleton, on a child object hidden while the shot flies.
  engine::Ref<engine::SkeletonAnimation> allAnim;
  /// The flying shot's picture (the renderer that tells when the shot leaves the view).
  engine::Ref<engine::Renderer> imgBullet;
  /// Exploding: the shot stops and hurts no more.
  bool checkMove = false;
  std::string explosion;

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnBecameInvisible() override;
  /// Moves the shot one frame along its left axis.
  void BulletMove();
  engine::Sequence DellayOff(float timer);

  ENGINE_METHODS(BulletEnemy15, Behaviour, ENGINE_METHOD(BulletMove), ENGINE_METHOD(DellayOff))

 private:
  void ShowExplosion(bool shown);
};

}  // namespace game
