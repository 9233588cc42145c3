#pragma once
// Stand-in: a plain enemy that plays every enemy type whose class is not built yet. It takes its
// statistics row through SetData, walks up to the hero and takes the hero's blows through the shared
// damage intake (HeathEnemy, its hurt box and health bar on the template), so that it can be hit and
// killed; its death runs the shared death (DieEnemy): the freed slot, the kill bookkeeping and the
// return to the pool. It does not attack.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/EnemyScript.h"

namespace game {

class DieEnemy;
class HeathEnemy;

class StandInEnemy : public EnemyScript {
 public:
  int row = -1;  ///< the statistics row SetData gave
  float hp = 1;
  bool isDead = false;
  float speedMove = 2;  ///< units per second toward the hero
  float reach = 1.2f;   ///< stops this far from the hero
  engine::Ref<HeathEnemy> heathEnemy;
  engine::Ref<DieEnemy> dieEnemy;

  /// Loads the enemy's statistics row before it is shown: its health goes to the damage intake.
  void SetData(int indexLevel) override;
  using EnemyScript::Die;
  /// The killing blow: starts the shared death once per life.
  void Die(int type) override;
  void Die() override { Die(1); }
  void OnEnable() override;
  void OnUpdate() override;

 protected:
  /// The hp of row `row` of the enemy's own campaign table; false when the table lacks the row.
  virtual bool LookUp(int row, float& hpOut) const { return false; }
};

/// A stand-in reading its campaign row from table `Table` of the battle canvas.
template <auto Table>
class StandInEnemyOf : public StandInEnemy {
 protected:
  bool LookUp(int r, float& hpOut) const override {
    if (!ManagerCanvas::Instance) return false;
    const auto& table = ManagerCanvas::Instance.get()->*Table;
    if (r < 0 || r >= static_cast<int>(table.Level.size())) return false;
    hpOut = table.Level[r].hp;
    return true;
  }
};

}  // namespace game
