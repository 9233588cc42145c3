#pragma once
// Stand-ins: the enemy types whose classes are not built yet, each played by the plain stand-in
// enemy (game/battle/standins/StandInEnemy.h), which can be hit and killed but does not attack. When
// a type's class is built, its entry here goes and game/battle/EnemyTypes.h includes the real header.
#include "game/battle/standins/StandInEnemy.h"

namespace game {

class EnemyA7 : public StandInEnemyOf<&ManagerCanvas::dA7> {};

class EnemyA8 : public StandInEnemyOf<&ManagerCanvas::dA8> {};

class MiniBoss1 : public StandInEnemyOf<&ManagerCanvas::dA9> {
 public:
  // What a hit box of the mini-boss's claw asks of it.
  int indexCuongNo = 0;
  void Set_HoiMau_MiniBoss() {}
};

class BossMap1 : public StandInEnemyOf<&ManagerCanvas::dA10> {
 public:
  static inline engine::Ref<BossMap1> Instance;
  void OnCreate() override { Instance = this; }
};

class EnemyC2 : public StandInEnemyOf<&ManagerCanvas::dC2> {};

class EnemyC3 : public StandInEnemyOf<&ManagerCanvas::dC3> {};

class EnemyC4 : public StandInEnemyOf<&ManagerCanvas::dC4> {};

class EnemyC5 : public StandInEnemyOf<&ManagerCanvas::dC5> {};

class EnemyC6 : public StandInEnemyOf<&ManagerCanvas::dC6> {};

class EnemyC7 : public StandInEnemyOf<&ManagerCanvas::dC7> {};

class EnemyC8 : public StandInEnemyOf<&ManagerCanvas::dC8> {};

class EnemyC9 : public StandInEnemyOf<&ManagerCanvas::dC9> {
 public:
  static inline engine::Ref<EnemyC9> Instance;
  void OnCreate() override { Instance = this; }
  // What a hit box of the mini-boss asks of it.
  void Check_Step2() {}
};

class EnemyC10 : public StandInEnemyOf<&ManagerCanvas::dC10> {
 public:
  static inline engine::Ref<EnemyC10> Instance;
  void OnCreate() override { Instance = this; }
};

class Enemy_e6 : public StandInEnemyE<&ManagerCanvas::dE6> {};

class Enemy_e7 : public StandInEnemyE<&ManagerCanvas::dE7> {};

class Enemy_e8 : public StandInEnemyE<&ManagerCanvas::dE8> {};

class Enemy_e9 : public StandInEnemyE<&ManagerCanvas::dE9> {};

class Enemy_e10 : public StandInEnemyE<&ManagerCanvas::dE10> {};

}  // namespace game
