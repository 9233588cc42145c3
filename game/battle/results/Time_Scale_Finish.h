#pragma once
// Relays an enemy clip's time-scale event to the enemy's dispatcher.
#include "engine/core/GameObject.h"

namespace game {

class ManagerStateEnemy;

class Time_Scale_Finish : public engine::Behaviour {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  void Set_Time_Scale(bool stop);

  ENGINE_METHODS(Time_Scale_Finish, Behaviour, ENGINE_METHOD(Set_Time_Scale))
};

}  // namespace game
