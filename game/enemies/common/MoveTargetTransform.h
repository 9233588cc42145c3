#pragma once
// A mover to a given transform, in x at the enemy's own height; completes the state on arrival.
#include "engine/core/GameObject.h"

namespace game {

class ManagerStateEnemy;

class MoveTargetTransform : public engine::Behaviour {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  engine::Ref<engine::GameObject> transAppear;
  float speed = 0;
  bool isMove = false;

  void OnCreate() override;
  void OnUpdate() override;
  void SetMove(engine::GameObject* transTarget);
};

}  // namespace game
