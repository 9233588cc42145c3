#pragma once
// BulletEnemyE10, the toxic ball of the map-3 boss (pool tag "BulletEneE10"): each frame it moves 5 %
// of the way toward the point `distanceBullet` ahead and 8 below it (a straight line down at a slant,
// a fixed step per frame; none while the game is frozen). It bursts ("atk4") on the hero, hurting it
// as a ranged hit, or on the ground; its burst still hurts a hero that walks into it, bursting
// again. The first end of a burst returns it to the pool (parked at the wave director's left camera
// spawn point), which ends any other. A projectile stopper ("DisWeapon") or leaving the view returns
// it at once.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace game {

class BulletEnemyE10 : public engine::Behaviour {
 public:
  /// The flying ball's skeleton and the burst's, each on a child object.
  engine::Ref<engine::SkeletonAnimation> allAnimBall, allAnimBox;
  /// The flying ball's picture (the renderer that tells when it leaves the view); off in a burst.
  engine::Ref<engine::Renderer> picture;
  /// The ball's hit area: the hero is hurt only while it is enabled.
  engine::Ref<engine::CircleCollider2D> boxAt;
  /// Flies right (true) or left.
  bool flip = false;
  /// Burst: it no longer moves.
  bool checkMove = false;
  /// Damage of a hurt; set by the boss.
  float damage = 0;
  /// The sideways reach of the flight step; set by the boss.
  float distanceBullet = 0;

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnBecameInvisible() override;
  engine::Sequence DellayOff(float time);

  ENGINE_METHODS(BulletEnemyE10, Behaviour, ENGINE_METHOD(DellayOff))

 private:
  void Burst();
  static void Show(const engine::Ref<engine::SkeletonAnimation>& part, bool shown);
  /// The time of the last hurt.
  double lastHurt = -1;
};

}  // namespace game
