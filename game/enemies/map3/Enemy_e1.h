#pragma once
// Enemy_e1, the map-3 walker (pool tag "EnemyE1", table DE1): walks (or runs, when `typeAppear` is
// non-zero) up to the hero, opens with one strike, then strikes with `at1` or `at2`, and in campaign
// once per life summons an Enemy_e2 at the edge of the screen. Enabling sets the speed to 2 whatever
// the table says; `typeAppear` keeps its value from the previous life.
#include <string>
#include <vector>

#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e1 : public EnemyMap3 {
 public:
  std::string idle, walk, run, at1, at2, skill_recall, die1, die2;
  /// 0 walks (speed x1), non-zero runs (x2); drawn anew after each attack turn.
  int typeAppear = 0;
  /// 0 until the opening strike has ended, then 1.
  int begin = 0;
  /// The one hit box of both strikes.
  engine::Ref<TriggerAttackEnemy> damage;

  void SetData(int indexLevel) override;
  using EnemyScript::Die;
  void Die() override;
  /// Summons one Enemy_e2 at the edge of the screen (nothing when the pool has none).
  void RecallEnemy15();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence DellayAttack();
  engine::Sequence DellayAtBegin();

  std::vector<std::string> ClipNames() const override;
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e1, EnemyMap3, ENGINE_METHOD(RecallEnemy15), ENGINE_METHOD(DellayAttack),
                 ENGINE_METHOD(DellayAtBegin))

 protected:
  const std::string& FullHitClip() const override { return run; }

 private:
  void RaycastEnemy();
  void MoveEne();
  /// One strike with `clip`: its hit box live from a third of the clip to its end.
  engine::Sequence Strike(std::string clip);

  float timeDellay = 0;
  bool checkRecall = false;
};

}  // namespace game
