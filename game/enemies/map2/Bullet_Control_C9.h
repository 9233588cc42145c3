#pragma once
// A gun of the map-2 mini-boss's continuous fire, on a gun object of its body: while the object is
// shown it fires a bullet at once and then one every `timeDelay` seconds, from `pointBullet`, the
// way its mini-boss faces, with that mini-boss's bullet damage.
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class EnemyC9;

class Bullet_Control_C9 : public engine::Behaviour {
 public:
  /// The muzzle.
  engine::Ref<engine::GameObject> pointBullet;
  /// Seconds between bullets.
  float timeDelay = 0.3f;
  /// The wait before the next bullet, and the seconds counted since the last one.
  float timeDelayCurrent = 0.1f;
  float timeCount = 0;
  std::vector<engine::Ref<engine::GameObject>> list_Bullet;
  int count = 0;
  /// The mini-boss that carries the gun (the last one created when unset).
  engine::Ref<EnemyC9> enemyC9;

  void OnEnable() override;
  void OnUpdate() override;
  /// Fires one bullet, only while the gun's object is shown.
  void Spawn_Bullet();
};

}  // namespace game
