#pragma once
// The body relays of EnemyC6. BodyC6, on its body: the clips switch its melee hit boxes obj1..obj4,
// end their state, and end the appearance (XuatHien). BodyC6_2, on each copy of the leap: its clip
// switches the leap's hit box and ends the leap (CompleteState).
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyC6;

class BodyC6 : public BodyEnemy {
 public:
  engine::Ref<EnemyC6> enemyC6;
  void CompleteState() override;
  void XuatHien();

  ENGINE_METHODS(BodyC6, BodyEnemy, ENGINE_METHOD(XuatHien))
};

class BodyC6_2 : public engine::Behaviour {
 public:
  /// The enemy the copy leaps for (given when the copy is made; else found three levels up).
  engine::Ref<EnemyC6> enemyC6;
  void Enb1();
  void Dis1();
  void CompleteState();

  ENGINE_METHODS(BodyC6_2, Behaviour, ENGINE_METHOD(Enb1), ENGINE_METHOD(Dis1), ENGINE_METHOD(CompleteState))

 private:
  EnemyC6* Enemy();
};

}  // namespace game
