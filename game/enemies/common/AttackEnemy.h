#pragma once
// Starts an attack each time its object is switched on.
#include "engine/core/GameObject.h"

namespace game {

class ManagerStateEnemy;

class AttackEnemy : public engine::Behaviour {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace game
