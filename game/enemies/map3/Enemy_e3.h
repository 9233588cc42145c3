#pragma once
// Enemy_e3, the map-3 brawler with the rolling ball (pool tag "EnemyE3", table DE3). Sent by the
// campaign's wave director (`typeAppear` 1) it runs to 6.5 units inside the view and opens with a
// roll; otherwise it walks up and opens with a running strike. It then fights with two strikes and,
// now and then, curls up and rolls: arcs of 4 units a second in the way it faces, until an arc would
// start beyond the far edge of the view. Rolling, it senses nothing and shrugs hits off.
//
// Per life: enabling clears the opening and the roll's progress `count` (a roll cut short by a death
// does not carry into the next life). A dead body settles on the ground line `yGround`.
#include <string>
#include <vector>

#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e3 : public EnemyMap3 {
 public:
  /// Non-zero: the run-in and the rolling opening; 0: plain fighting (every finished roll sets 0).
  int typeAppear = 0;
  /// 0 until the opening (or a roll) has ended, then 1.
  int begin = 0;
  std::string idle, run, at1, at2, at_run, ball_start, ball_loop, die;
  /// Start, control and end point of the current arc: the enemy writes their x; y and z come from
  /// the template (the heights of the arc).
  engine::Vec3 point0, point1, point2;
  engine::Ref<TriggerAttackEnemy> boxAt1, boxAt2, boxAt_run, boxAt_ball;
  /// The ground line of the battle scene, where a dead body settles.
  float yGround = 0;

  void SetData(int indexLevel) override;
  using EnemyScript::Die;
  void Die() override;
  /// The roll, every frame.
  void MoveBall();

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence DellayAtBegin();
  engine::Sequence DellayAttackNormal();

  std::vector<std::string> ClipNames() const override;
  const std::string& IdleClip() const override { return idle; }
  /// Progress along the current arc, 0 to 1.
  float Count() const { return count; }

  ENGINE_METHODS(Enemy_e3, EnemyMap3, ENGINE_METHOD(MoveBall), ENGINE_METHOD(DellayAtBegin),
                 ENGINE_METHOD(DellayAttackNormal))

 protected:
  const std::string& FullHitClip() const override { return run; }
  /// The mesh delay also stands the enemy up and puts its blocking box back, unless it rolls.
  void OnMeshShown() override;

 private:
  bool Balling() const { return IsClip(ball_start) || IsClip(ball_loop); }
  void RaycastEnemy();
  void MoveEne();
  void StartOpening();
  /// Sets up an arc from where the enemy stands, in the way it faces.
  void NewArc();
  void StartRoll();

  float count = 0;
  float timeDellay = 0;
  /// An opening is waiting its 0.1 s: the run-in does not start another.
  bool checkOpening = false;
};

}  // namespace game
