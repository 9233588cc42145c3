#pragma once
// Stand-ins: the enemy types whose classes are not built yet, each played by the plain stand-in
// enemy (game/battle/standins/StandInEnemy.h), which can be hit and killed but does not attack. When
// a type's class is built, its entry here goes and game/battle/EnemyTypes.h includes the real header.
#include "game/battle/standins/StandInEnemy.h"

namespace game {


class EnemyC6 : public StandInEnemyOf<&ManagerCanvas::dC6> {};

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

}  // namespace game
