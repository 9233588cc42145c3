#pragma once
// The body relay of EnemyA5: the shot clip fires through SetKnife, the reload clip ends with
// ThayDan_Xong and the appear clip with End_Xuat_Hien.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyA5;

class BodyA5 : public BodyEnemy {
 public:
  engine::Ref<EnemyA5> enemyA5;
  /// The shot's sound, then one shot.
  void SetKnife();
  void ThayDan_Xong();
  void End_Xuat_Hien();

  ENGINE_METHODS(BodyA5, BodyEnemy, ENGINE_METHOD(SetKnife), ENGINE_METHOD(ThayDan_Xong),
                 ENGINE_METHOD(End_Xuat_Hien))
};

}  // namespace game
