#pragma once
// A plain enemy for the battle before the real enemies land: it takes its statistics row through
// SetData, walks up to the hero, can be killed (Kill), pays the kill bookkeeping the battle relies on
// (the freed slot, the coin burst test, the kill count, the level's last kill) and returns to the
// pool after a short death.
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/battle/ManagerCanvas.h"

namespace game {

class StandInEnemy : public engine::Behaviour {
 public:
  int row = -1;         ///< the statistics row SetData gave
  int setDataCalls = 0;
  float hp = 1;
  bool isDead = false;
  float speedMove = 2;  ///< units per second toward the hero
  float reach = 1.2f;   ///< stops this far from the hero

  /// Loads the enemy's statistics row before it is shown.
  void SetData(int indexLevel);
  /// Dies at once from a blow of kind `type`, with the kill bookkeeping of a hero's blow.
  void Kill();
  /// The death: frees the enemy's slot and starts the death sequence.
  void Die(int type);
  void OnEnable() override;
  void OnUpdate() override;

  ENGINE_METHODS(StandInEnemy, Behaviour, ENGINE_METHOD(Kill), ENGINE_METHOD(SetData))

 protected:
  /// The hp of row `row` of the enemy's own campaign table; false when the table lacks the row.
  virtual bool LookUp(int row, float& hpOut) const { return false; }

 private:
  engine::Sequence DieSequence();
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

/// The map-3 entry calls of the stand-ins that have them.
template <auto Table>
class StandInEnemyE : public StandInEnemyOf<Table> {
 public:
  int typeAppear = 0;
  int enemyAppearCalls = 0, appearUpCalls = 0;
  engine::Ref<engine::SkeletonAnimation> allAnim;  ///< the skeleton, when the template has one
  void EnemyAppear() { ++enemyAppearCalls; }
  void AppearUp() { ++appearUpCalls; }
};

}  // namespace game
