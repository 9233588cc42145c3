#pragma once
// The common machine of the animator-driven enemies of maps 1 and 2: a three-state cycle (1 idle,
// 2 approach, 3 attack) on the enemy's root script, the hit reactions (knock-back only during an
// attack, a flinch while running, light staggers and a heavy one every third counted hit), the
// knock-back, the flinch markers, the revival restart, the statistics by game mode and the death.
// The controller's one integer parameter "Index" selects every animation; the clips call back
// through the body relay.
//
// Each enemy class derives from it and supplies what is its own (the hooks below):
//  - always: its table (SetData through LoadStatsFrom or LoadStats, and ApplyStats where its row's
//    fields are used otherwise), its hit boxes (AttackBoxes), its body relay
//    (Body, or nullptr when the body has no objects to switch), its attack choice (SetAnimAttack)
//    and its death animation (SetAnimDie);
//  - the hit reaction, as data set in its constructor: the controller states that protect an
//    attack (`attackStates`), the running state that only flinches (`runState`), the state a
//    stagger resumes with (`staggerResumeState`, or kKeepState), whether the hit count comes before
//    the test of a stagger in progress (`countBeforeIsHit`), whether a hit switches the body's
//    objects off (`hitSwitchesObjectsOff`), whether a stagger stops the approach and the idle timer
//    (`staggerStopsMovers`), whether every blow flinches (`flinchOnEveryBlow`), and the phases in
//    which blows cause no reaction at all (IgnoresHits);
//  - its sounds (PlayHitSound, PlayDieSound);
//  - its special phases: StepStates replaces the per-frame state step (a charge, an entry, a fuse),
//    StartState the start of one state, StartApproach / StopApproach the mover (map 2 has its own),
//    KnockBackSign the direction of the knock-back, DataReset the reset for the next life (call the
//    base), and `statesWaitForRevival` whether no state starts while the hero revives.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/enemies/common/EnemyScript.h"

namespace game {

class BodyEnemy;
class DieEnemy;
class HeathEnemy;
class IdleEnemy;
class ManagerStateEnemy;
class MoveTargetPlayer;
class TriggerAttackEnemy;

class EnemyStateMachine : public EnemyScript {
 public:
  /// 1 idle, 2 approach, 3 attack.
  int indexState = 1;
  /// The current state has been started; the state step runs only while it is false.
  bool isState = false;
  engine::Ref<MoveTargetPlayer> moveTargetPlayer;
  engine::Ref<IdleEnemy> idleEnemy;
  engine::Ref<HeathEnemy> heathEnemy;
  /// The animation controller of the body.
  engine::Ref<engine::Animator> anim;
  /// The mirrored child: horizontal scale -1 faces left, +1 right.
  engine::Ref<engine::GameObject> bodyRotate;
  /// The solid box that keeps the hero from walking through, and the ground shadow.
  engine::Ref<engine::GameObject> obj_Box_LockPlayer, obj_Shadow;

  /// The idle wait of the next idle state, after an attack and after a stagger (seconds).
  float timerIdle = 0;
  float timeDelayAttack = 0;
  float timeDelayHit = 0;
  int indexLevel = 0;
  /// The revival restart has been done in this life.
  bool checkRevival = false;

  // Knock-back: a fixed distance per frame, away from the hero.
  float timerMoveHitCount = 0;
  float timerMoveHitDelay = 0.09f;
  bool isMoveHit = false;
  float speedMoveHit = 0;

  /// An attack has been chosen; the last attack draw.
  bool isAttacking = false;
  int indexRandom = 0;

  // Hit reaction.
  bool isHit = false;
  int countAttack = 0;
  bool isHitStart = false;
  float timeCount_Hit = 0;
  float timeDelay_Hit = 0.2f;
  bool isTimeHit = false;

  bool isDie = false;

  // Flinch: two body markers swing out to their displaced points and back.
  bool isMoveSpone = false;
  bool isDir1 = false;
  float speedMoveSpone = 2;
  engine::Ref<engine::GameObject> targetSpone, targetSpone2;
  engine::Ref<engine::GameObject> point1Spone, point1Spone2, point2Spone, point2Spone2;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  // ---- the dispatcher's operations ----
  using EnemyScript::Die;
  using EnemyScript::SetAnimRun;
  void CompleteState() override;
  void SetAnimIdle() override;
  void SetAnimRun() override;
  void SetAnimHit() override;
  void SetMoveHit(float timeDelay) override;
  void HitAttack(int type) override;
  void Die(int type) override;

  // ---- the machine's steps ----
  /// Faces the hero.
  void CheckRotate();
  void SetAnimHit_Tong();
  /// Sets the death animation for blow type `type` (or the finisher's).
  virtual void SetAnimDie(int type) = 0;
  /// A knock-back of the current length.
  void SetMoveHit();
  void MoveHit();
  void MoveSpone();
  void TimeCount_DelayHit();
  /// Whether the body's current state is one of the attack states, or the named one.
  bool InAttackState() const;
  bool InState(const std::string& state) const;
  /// Writes the damage of one hit into every hit box.
  virtual void SetAtk(float dmgDesign);
  /// The reset for the next life, when the object goes back to the pool.
  virtual void DataReset();

  // ---- operations that no caller of the game uses, kept with the enemies' interface ----
  /// "Index" back to its reset value unless dead.
  void DelaySetBegineAnim() {
    if (!isDie) SetIndex(indexReset);
  }
  /// Restarts the stagger timer.
  void Set_CheckTimeHit() {
    timeCount_Hit = 0;
    isTimeHit = true;
  }
  /// Starts a flinch.
  void SponeTarget(int indextarget) {
    isMoveSpone = true;
    isDir1 = true;
  }
  /// Ends a stagger at once, as the stagger timer does.
  void DelayTime();
  /// Ten points of experience for the hero.
  void Set_Exp_Plus();

  /// One row of statistics as the machine uses it.
  struct Stats {
    float hp = 0, dmg = 0, speedMove = 0, timeDelayAttack = 0, timeDelayHit = 0;
  };

 protected:
  // ---- what each enemy states for itself ----
  /// The body relay whose objects a hit or a state end switches off; nullptr for none.
  virtual BodyEnemy* Body() const = 0;
  /// The hit boxes SetAtk fills.
  virtual std::vector<TriggerAttackEnemy*> AttackBoxes() const = 0;
  /// The per-frame state step: by default, starts the current state when it is not started (and
  /// the enemy is alive, and the hero is not reviving unless `statesWaitForRevival` is false).
  virtual void StepStates();
  /// Starts state 1, 2 or 3.
  virtual void StartState(int state);
  /// Enables the approach mover and starts it (map 2 has its own mover).
  virtual void StartApproach();
  /// Switches the approach mover off (a stagger, the death).
  virtual void StopApproach();
  virtual void PlayHitSound() {}
  virtual void PlayDieSound() {}
  /// Phases in which a blow causes no reaction (the health component still takes its damage).
  virtual bool IgnoresHits() const { return false; }
  /// The knock-back's direction in x: by default away from the hero the body faces.
  virtual float KnockBackSign() const;

  /// The controller states during which a hit only knocks the enemy back.
  std::vector<std::string> attackStates;
  /// The running state, in which a hit only flinches the markers.
  std::string runState = "run";
  /// `staggerResumeState` value: the stagger leaves `indexState` as it is, so that state starts again.
  static constexpr int kKeepState = 0;
  /// The state a stagger resumes with.
  int staggerResumeState = 2;
  /// The hit count comes before the test of a stagger in progress: blows during a stagger count
  /// towards the heavy one. Otherwise a blow during a stagger causes nothing at all.
  bool countBeforeIsHit = false;
  /// A hit (stagger or flinch) switches every object of the body relay off.
  bool hitSwitchesObjectsOff = true;
  /// A stagger switches the approach mover and the idle timer off.
  bool staggerStopsMovers = true;
  /// Every blow starts the flinch, whatever reaction follows.
  bool flinchOnEveryBlow = false;
  /// No state starts while the hero is in the middle of its revival.
  bool statesWaitForRevival = true;
  /// The shared "Index" values.
  int indexReset = 0, indexIdle = 1, indexRun = 2, indexHit = 4, indexHitTong = -10;

  /// Sets "Index". The controller enters a state when its value becomes true; a value set again
  /// unchanged (the same attack drawn twice) would not replay it, so the state it names is started
  /// explicitly once the controller has seen the value.
  void SetIndex(int value);
  /// The state the controller enters for an "Index" value, or nullptr.
  const std::string* StateForIndex(int value) const;
  /// The finisher death: when a finisher killed this object, clears its mark, takes it out of the
  /// finisher's view and sets "Index" by the hero's weapon (1 bare hands .. 5 hammer). False when the
  /// death is not a finisher's.
  bool SetFinisherDeath(const int (&byWeapon)[5]);
  /// The death of an enemy the battle marked for the finisher (the dispatcher's mark, whatever blow
  /// killed it): clears the mark and sets "Index" by the hero's weapon. False without the mark.
  bool SetMarkedDeath(const int (&byWeapon)[5]);

  /// Loads this mode's statistics: campaign row `indexLevel`, survival health and damage of survival
  /// row `indexLevel` with the timing of row 0; nothing in PvP. A missing row is reported and skipped.
  void LoadStats(int indexLevel, int rowCount, const std::function<Stats(int)>& row);
  template <class Rows>
  void LoadStatsFrom(const Rows& rows, int indexLevel) {
    LoadStats(indexLevel, static_cast<int>(rows.size()), [&](int r) {
      const auto& i = rows[r];
      return Stats{i.hp, i.dmg, i.speedMove, i.timeDelayAttack, i.timeDelayHit};
    });
  }
  /// Applies loaded statistics: `timing` gives speed and waits, hp and dmg the health and hits.
  virtual void ApplyStats(const Stats& timing, float hp, float dmg);

  ManagerStateEnemy* Dispatcher() const;
  DieEnemy* Death() const;

 private:
  uint64_t indexSetFrame_ = 0;
  bool indexPending_ = false;
};

}  // namespace game
