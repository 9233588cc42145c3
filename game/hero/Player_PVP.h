#pragma once
// The computer-driven opponent of a PvP duel, on the template "Prefab/Player2". It has the hero's
// body plan: one of the five weapon families drawn when it appears, a combo, two skills on 10-second
// cooldowns, jump attacks and a retreat. Three drivers share its flags, all on the main loop:
//   - the per-frame driver `AttackCombo` faces, chases and strings the combo while it has a target
//     (the countdown gives it the hero) and "LockControl" is off;
//   - the plan loop `AllSkillControl`, one run at a time (recorded in `co`), which every 1.5 to 2.5 s
//     may start a jump or a skill;
//   - the reaction plan `AttackAI`, which answers each skill of the hero once.
// Its health is the battle controller's PvP fields and the HUD bar `igHealth_PvP`; when the bar
// empties it dies in slow motion and its death clip declares the PvP win. When the hero dies first it
// stops and idles.
//
// Its clips call the relay SetKeyHeroPVP (on the same object as the animator). Every release that a
// clip owns (the sword's and the stick's first skill, the landing of the bare hands' and the sword's
// air attack) also has a standard end after the clip's length, so a lost event never leaves the
// opponent stuck in a plan action.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"

namespace game {

class HurtFlashEffect;

class Player_PVP : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  /// The opponent of the running battle; set when its object is created.
  static inline engine::Ref<Player_PVP> Instance;

  engine::Ref<engine::Animator> allAnim;
  engine::Ref<engine::SkeletonAnimation> allSkin;
  engine::Ref<engine::Renderer> mesh;  ///< off in the template, switched on by the appearance
  /// The visible body with the hit boxes, mirrored by facing (horizontal scale 1 right, -1 left).
  engine::Transform* transBody = nullptr;
  engine::Ref<engine::Rigidbody2D> ri2d;
  engine::Ref<engine::CircleCollider2D> boxGround;  ///< off during an air attack
  ObjRef targetAtk;  ///< the hero; unset until the countdown ends
  ObjRef objLock;    ///< hidden while a jump is under way
  ObjRef arrow;      ///< shown when the appearance clip ends
  int typePlayer = 0;  ///< never written by code: the chase and the combo run only while it is 0
  float speedMove = 5;  ///< units per second
  bool checkAttackCb = false;
  bool checkMovement = false;
  bool checkSkill = false;  ///< a plan action (a jump or a skill) owns the opponent
  bool checkJump = false;   ///< an air attack is under way
  bool aiCheck = false;     ///< the hero's current skill has been answered
  bool attackCb = false;    ///< the combo is armed
  int indexAttack = 0;
  int maxCbAttack = 6;
  float distanceAtk = 0;
  float maxDistanceAtk = 2;
  float distanceJumpAt = 0;
  float timeCooldownSkill1 = 0, timeCooldownSkill2 = 0;
  float timeMoveAI = 0;  ///< seconds left of a retreat
  ObjRef boxAtk1_hr1, boxAtk2_hr1, boxAtk1_hr2, boxAtk1_hr3, boxAtk1_hr4, boxAtk1_hr5;
  ObjRef boxJump_Atk, boxJump_Atk2;
  ObjRef hr1_holdSkill1, hr1_rightSkill1Atk, hr1_leftSkill1Atk, hr1_holdSkill2, hr1_Skill2Atk;
  ObjRef hr2_SkillSword1, hr2_SkillSword2;
  ObjRef hr3_SkillGay1_1, hr3_SkillGay1_2, hr3_SkillGay2_1, hr3_SkillGay2_2, hr3_SkillGay2_3;
  ObjRef hr4_SkillChuy1_1, hr4_SkillChuy1_2, hr4_SkillChuy2;
  ObjRef hr5_holdSkill1, hr5_Skill1_1, hr5_Skill1_2, hr5_holdSkill2;
  ObjRef pointInssSkill2_Hammer;
  int typeEnemy_AI = 0;  ///< 0 bare hands, 1 sword, 2 stick, 3 mace, 4 hammer
  engine::Ref<HurtFlashEffect> hurtEff;
  ObjRef effectHit;  ///< restarted at every hit taken
  bool jumpAI = false;  ///< a retreat is under way
  engine::SequenceHandle co;  ///< the running plan-loop run
  engine::Vec2 posText;

  /// The animation controller of each family (the battle controller's enemyAI_1..5 override these
  /// when they are set) and the clip lengths the safety ends use.
  static const char* FamilyController(int family);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void InitData();
  /// The hero fell: the opponent stops and idles for good.
  void EnemyWin();
  void SkillSword1();
  void SkillGay1();
  void SkillGay2_Hold();
  void SkillGay2_Attack();
  void SkillHammer1_Attack();
  void SkillHammer2_Attack();
  void InssTextHit();

  // ---- called by the relay ----
  /// `checkAttackCb` true: the swing may be followed by the next step.
  void AllHero_SetAttackCb() { checkAttackCb = true; }
  void Hero1_SetEndAllSkill();
  void ResetAll_FinishSkill();

  /// Stops the recorded plan-loop run (if any) and starts a new one, recorded at once: exactly one
  /// run is live at any time.
  void StartPlanLoop();
  void StopPlanLoop();
  /// Whether the bar has emptied (the death runs or has run).
  bool dead() const { return dead_; }
  /// Whether a plan-loop run is live (tests check that exactly one runs).
  bool PlanLoopRunning() const;

  ENGINE_METHODS(Player_PVP, Behaviour, ENGINE_METHOD(InitData), ENGINE_METHOD(EnemyWin))

 private:
  struct Step {
    float wait = 0;  ///< seconds of game time before `act`
    std::function<void()> act;
  };
  engine::Sequence Appear();
  engine::Sequence AllSkillControl();
  engine::Sequence AttackAI();
  engine::Sequence DelayDie();
  void AttackCombo();
  void CheckRotation();
  void Movement();
  void StartWalking();
  void LandingCheck();
  void HideComboBoxes();
  void HideAllBoxesAndEffects();
  void StandardEnd(bool setMovement, bool keepMovement);
  /// The steps of a jump; `movementBeforeWait` sets checkMovement at the take-off.
  std::vector<Step> JumpSteps(bool movementBeforeWait);
  std::vector<Step> SkillSteps(int n);
  bool FacesRight() const;
  void Face(bool right);
  void SetBool(const char* name, bool v);
  bool GetBool(const char* name) const;
  void SetInt(const char* name, int v);
  void Trigger(const char* name);
  void SetIndexAttack(int v);
  void SetDrawOrder(int order);
  float HealthFill() const;
  void SetHealthFill(float fill);
  /// A safety release `seconds` from now, unless the clip releases first.
  void ArmSafetyEnd(float seconds);

  engine::SequenceHandle ai_;  ///< the running reaction plan
  bool dead_ = false;
  bool idleForGood_ = false;
  float safetyEnd_ = 0;  ///< seconds left before the safety release (0: none armed)
  uint64_t lastHitFrame_ = 0;
  const engine::Collider* lastHitBy_ = nullptr;
};

}  // namespace game
