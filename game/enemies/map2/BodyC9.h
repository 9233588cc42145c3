#pragma once
// The body relay of EnemyC9: its clips switch the melee box (obj1) and the stomp box (obj2), the two
// guns of the continuous fire, fire the tail bullets and the bullet walk, play its step sound and end
// their state.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyC9;

class BodyC9 : public BodyEnemy {
 public:
  engine::Ref<EnemyC9> enemyC9;
  /// The two gun objects (each with its Bullet_Control_C9).
  engine::Ref<engine::GameObject> obj_Bullet1, obj_Bullet2;

  void CompleteState() override;
  /// The continuous fire starts: its loop sounds and both guns show.
  void Enb_Bullet_1();
  void Dis_Bullet_1();
  /// The tail bullets.
  void Set_Bullet();
  /// The bullet walk.
  void Set_Bullet_Atk5();
  void Walk();

  ENGINE_METHODS(BodyC9, BodyEnemy, ENGINE_METHOD(Enb_Bullet_1), ENGINE_METHOD(Dis_Bullet_1),
                 ENGINE_METHOD(Set_Bullet), ENGINE_METHOD(Set_Bullet_Atk5), ENGINE_METHOD(Walk))
};

}  // namespace game
