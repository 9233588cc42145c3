#pragma once
// The body relay of EnemyC5: Set_Bullet and Set_Bullet_Tail play the shot's sound and fire the
// straight shot or drop a tail bullet.
#include "engine/core/GameObject.h"

namespace game {

class EnemyC5;
class HeathEnemy;

class BodyC5 : public engine::Behaviour {
 public:
  engine::Ref<EnemyC5> enemyC5;
  /// The enemy's health, for the clips that slow the body on a finisher (none of this runner's).
  engine::Ref<HeathEnemy> heathEnemy;
  void Set_Bullet();
  void Set_Bullet_Tail();

  ENGINE_METHODS(BodyC5, Behaviour, ENGINE_METHOD(Set_Bullet), ENGINE_METHOD(Set_Bullet_Tail))
};

}  // namespace game
