#pragma once
// The body relay of EnemyA4: its clips switch the swings' hit boxes through obj1..obj3 and the
// reappearing entrance's hit box `obj4` through Enb_XuatHien / Dis_XuatHien; CompleteState goes
// straight to the enemy. SetXuatHien is an event that does nothing.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyA4;

class BodyA4 : public BodyEnemy {
 public:
  engine::Ref<EnemyA4> enemyA4;
  void Enb_XuatHien() { Enb4(); }
  void Dis_XuatHien() { Dis4(); }
  void SetXuatHien() {}
  void CompleteState() override;

  ENGINE_METHODS(BodyA4, BodyEnemy, ENGINE_METHOD(Enb_XuatHien), ENGINE_METHOD(Dis_XuatHien),
                 ENGINE_METHOD(SetXuatHien))
};

}  // namespace game
