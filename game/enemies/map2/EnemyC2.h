#pragma once
// EnemyC2, the map-2 flashing fighter (pool tag "EnemyC2", table DC2): a map-2 walker (EnemyMap2.h)
// with five hit boxes, three standing attacks and two running attacks, whose run starts with a
// wind-up (the mover waits until the wind-up clip's Anim_Run), and which every 10 s glides through
// the hero to its far side (Flash: first 0.1 s after each showing, then every 10 s, for as long as
// this life lasts; the call is cancelled when the object goes back to the pool, so a reused object
// never flashes more often).
//
// The flash: the blocking box off, the target 1 unit beyond the hero's far attack anchor at the
// enemy's own height, "Index" 12, the body facing it and the mover off. The glide closes a share
// `speed_Flash` x frame time of the distance each frame; within 0.1 of the target, unless dead, it
// rests ("Index" 7), the blocking box comes back, it faces the hero and the cycle starts again at
// idle. While it glides, and while the hero's revival window is open (when a resting enemy glides
// back to its last flash point), the cycle, the knock-back, the flinch and the stagger timer wait.
//
// "Index": 0 reset, 1 / 2 / 3 standing attacks "atk1" / "atk2" / "atk3", 4 / 5 running attacks
// "attack_run1" / "attack_run2" (the first attack after any run), 6 run wind-up, 7 resting, 8 run,
// 9 walk, 10 light stagger, 11 heavy stagger, 12 flash, 13 / 14 deaths (drawn; no finisher pose).
// A stagger stops the mover but not the idle timer.
#include "engine/core/Math.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/EnemyMap2.h"

namespace game {

class BodyC2;

class EnemyC2 : public EnemyMap2 {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3,
      triggerAttackEnemy4, triggerAttackEnemy5;
  engine::Ref<BodyC2> bodyC2;
  bool isFlash = false;
  engine::Vec2 pointTarget_Flash;
  float speed_Flash = 5;
  /// A run started since the last attack: the next attack is a running one.
  bool isRun = false;

  EnemyC2();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void SetData(int indexLevel) override;
  using EnemyMap2::SetAnimRun;
  void SetAnimRun(int type) override;
  using EnemyStateMachine::SetAnimAttack;
  void SetAnimAttack() override;
  void SetAnimDie(int type) override;
  void DataReset() override;
  /// Starts a flash through the hero.
  void Flash();
  /// The end of the run wind-up: the mover goes on, running.
  void Anim_Run();

  ENGINE_METHODS(EnemyC2, EnemyMap2, ENGINE_METHOD(Flash), ENGINE_METHOD(Anim_Run))

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void PlayDieSound() override;

 private:
  void Glide();
};

}  // namespace game
