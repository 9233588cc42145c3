#pragma once
// BulletEnemyE5, the shot of Enemy_e5 (pool tag "BulletEnemyE5"): flies down at a slant (each frame
// 5 % of the way to 5 units ahead and 8 below: 0.25 sideways and 0.4 down), bursts on the ground,
// and its burst area hurts the hero at every physics step the hero stands in it (its damage is
// authored small), until the after-burst on the ground ends. It hurts nothing in flight and does
// not move while the game is frozen.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace game {

class BulletEnemyE5 : public engine::Behaviour {
 public:
  /// The shot that started most recently (weak: reads absent once it is destroyed).
  static inline engine::Ref<BulletEnemyE5> bl;
  /// The burst and the after-burst, each on an object of its own, hidden in flight.
  engine::Ref<engine::SkeletonAnimation> allAnimEx, allAnimAt;
  /// The flight box that meets the ground.
  engine::Ref<engine::CircleCollider2D> box;
  /// The burst area: on from the landing to the end of the after-burst.
  engine::Ref<engine::BoxCollider2D> boxAt;
  /// The picture in flight (the renderer that tells when the shot leaves the view).
  engine::Ref<engine::Renderer> sprt;
  /// Thrown to the right (true) or to the left.
  bool flip = false;
  /// Landed: the flight stops.
  bool checkMove = false;
  /// Damage of each hurt of the burst area.
  float damage = 0;

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnBecameInvisible() override;
  engine::Sequence DellayExplosion(float time);

  ENGINE_METHODS(BulletEnemyE5, Behaviour, ENGINE_METHOD(DellayExplosion))

 private:
  static void Show(const engine::Ref<engine::SkeletonAnimation>& part, bool shown);
  float timeDellay = 0;
  /// The physics step of the last hurt: the hero's body may touch the area with two colliders.
  double lastHurt = -1;
};

}  // namespace game
