#pragma once
// The small health bar over an enemy: shown at each change of the enemy's health and hidden one
// second after the last; once the enemy has died it stays hidden until the enemy's object is hidden
// (back to its pool) and used again.
#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class HeathCanvas : public engine::Behaviour {
 public:
  ObjRef objCanvasHeath;  ///< the bar
  bool isCanvasHeath = false;
  float timerCountHeath = 0;
  float timerDelayHeath = 1;
  bool isDie = false;

  /// The enemy's health changed (a hit or a heal): the bar shows for another second.
  void SetHeath();
  /// The enemy died: the bar hides at once and stays hidden.
  void SetDisHeath();
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace game
