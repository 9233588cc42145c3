#pragma once
// The approach mover of the map-1 enemies and the map-2 bosses: walks the enemy to the hero's melee
// anchor on its side, facing it, and completes the approach state on arrival.
#include "engine/core/GameObject.h"
#include "game/enemies/common/MoverTimeOut.h"

namespace game {

class ManagerStateEnemy;

/// Turns the enemy's body (the root's first child) towards x: -1 when the enemy lies right of it.
void FaceTowards(engine::GameObject& enemyRoot, float x);
/// The hero's melee anchor on the enemy's side of the hero, with the enemy's body turned to face
/// it; nullptr without a hero.
engine::GameObject* ChooseAttackAnchor(engine::GameObject& enemyRoot);

class MoveTargetPlayer : public engine::Behaviour, public MoverTimeOut {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  /// Units per second; written by the enemy's SetData.
  float speed = 0;
  bool isMove = false;
  /// The stop distance in x, drawn once per object from the battle's shared cycle.
  float distanceRandom = 0;
  /// The chosen anchor of the hero.
  engine::Ref<engine::GameObject> transCurrent;
  bool oneFirst = true;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  /// Starts the approach; the enemy enables the mover first.
  void SetMove();

 private:
  void EnsureStopDistance();
  bool hasStopDistance_ = false;
};

/// The stop distance of an approach mover: the next of the battle's cycle, at least 0.42.
float ApproachStopDistance();

}  // namespace game
