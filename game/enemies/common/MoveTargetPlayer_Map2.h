#pragma once
// The approach mover of the map-2 enemies: near the hero (under 5 units) it walks for 2 s before
// breaking into a run; farther away it runs at once.
#include "engine/core/GameObject.h"
#include "game/enemies/common/MoverTimeOut.h"

namespace game {

class ManagerStateEnemy;

class MoveTargetPlayer_Map2 : public engine::Behaviour, public MoverTimeOut {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  float speed = 0;
  float speed_Run = 0;
  float speed_Walk = 0;
  bool isMove = false;
  bool isWalk = false;
  float distanceRandom = 0;
  engine::Ref<engine::GameObject> transCurrent;
  /// The stop distance in use.
  float distanceCurrent = 0;
  /// This frame's move.
  float step = 0;
  /// A running enemy stops 3 units farther (the appearing jumper).
  bool isC6 = false;
  bool oneFirst = true;
  bool isClock_Walk = false;
  float time_Count_Clock_Walk = 0;
  float time_Daylay_Clock_Walk = 2;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void SetMove();

 private:
  void EnsureStopDistance();
  bool hasStopDistance_ = false;
};

}  // namespace game
